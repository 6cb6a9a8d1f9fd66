/*
 * Shows one notice: empties the page, marks the notice as read, fills the heading, then builds the
 * article from its parsed blocks. Templates load asynchronously, so a second notice can arrive
 * during a build; a cancellation token for each build keeps the older one from adding to the newer
 * page.
 */
#include "mypage/news/information_detail_page.h"

#include <map>

#include <fmt/format.h>

#include "data/rules/information_markup.h"
#include "data/saves/local_save_information.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/scroll_rect.h"
#include "mypage/news/information_cells.h"
#include "mypage/news/information_content_units.h"
#include "shell/page/load_template.h"

namespace ostrel {
namespace {

// The names are indexed by the kind's number, so their order must follow BlockKind.
std::string TemplateOf(InformationMarkup::BlockKind kind) {
  constexpr const char* kNames[] = {"middleheader", "banner", "linktext",
                                    "linkbutton",   "card",   "plaintext"};
  return fmt::format("common/prefabs/popup/informationpopup/contentunit/{}_prefab",
                     kNames[static_cast<int>(kind)]);
}

}  // namespace

OSTREL_REGISTER(InformationDetailPage, _titleCell, _scroll, _contentRoot, OnClickBack);

Task<> InformationDetailPage::SetData(Row<InformationModel> informationData) {
  _contentRoot->DestroyChildren();
  _scroll->SetOffset(0);
  // Marked before the heading's data is built, since that data looks up the read state when it is
  // made.
  LocalSaveInformation::Instance().UpdateReadBadgeData(informationData->id,
                                                       informationData->startAt);
  _titleCell->SetData(InformationTitleData(informationData));
  co_await CreateContent(informationData->content, _build.Renew({DestroyToken()}));
}

Task<> InformationDetailPage::CreateContent(std::string content, CancellationToken token) {
  std::map<InformationMarkup::BlockKind, AssetPtr<Template>> prefabs;
  std::vector<Task<>> initialisations;
  for (const auto& [kind, text] : InformationMarkup::Parse(content)) {
    // Each kind is loaded once per build, however many blocks use it.
    if (!prefabs[kind]) prefabs[kind] = co_await LoadTemplate(TemplateOf(kind));
    // The page may have moved on during the load, so this must stand between the wait and the new
    // block.
    token.ThrowIfCancelled();
    initialisations.push_back(
        prefabs[kind]->Instantiate<BaseInformationContentUnit>(_contentRoot)->Initialize(text));
  }
  co_await WhenAll(std::move(initialisations));
}

void InformationDetailPage::OnClickBack() {
  if (OnClickBackCallback) OnClickBackCallback();
}

}  // namespace ostrel
