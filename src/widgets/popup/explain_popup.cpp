/*
 * Fills a popup with a heading and a text, which are given directly or looked up by id in the
 * master data.
 */
#include "widgets/popup/explain_popup.h"

#include "data/master/system_tables.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ExplainPopup, _textTitle, _textBody);

Task<Ref<ExplainPopup>> AppliUiPopupManager::ShowExplainPopup(int id) {
  const auto row = MasterDataAccessor::explain.Get(id);
  // Both ways of asking meet in the overload below, so a change made there holds for ids too.
  return ShowExplainPopup(row->title, row->explain);
}

Task<Ref<ExplainPopup>> AppliUiPopupManager::ShowExplainPopup(std::string title, std::string body) {
  // The title goes first, as in `Initialize`.
  return ShowPopup<ExplainPopup>(std::move(title), std::move(body));
}

void ExplainPopup::Initialize(std::string title, std::string body) {
  _textTitle->SetText(std::move(title));
  _textBody->SetText(std::move(body));
}

}  // namespace ostrel
