/*
 * Loads the pictures of one category and shows them in a pager with a single button below the
 * control of UpdateButton. The pager reports each change of page to UpdateButton, which decides
 * both the label and what the next click does.
 */
#include "widgets/popup/tips_popup.h"

#include "data/master/system_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(TipsCell, _image);

void TipsCell::Show(const TipsPage& page) {
  _image->SetSprite(page.sprite);
}

OSTREL_REGISTER(TipsPopup, _scroll, _empty, _button, OnClickButton);

Task<std::vector<TipsPage>> LoadTipsPages(int categoryId) {
  std::vector<Task<AssetPtr<Sprite>>> loads;
  for (const auto& tip : MasterDataAccessor::tips.All()) {
    if (tip->category != categoryId) continue;
    loads.push_back(AppliResourceManager::LoadAssetAsync<Sprite>(
        "misc/textures/tips/" + tip->image + "_png", true));
  }
  std::vector<TipsPage> pages;
  // Awaited in the order of the table, so the pages keep it whichever load ends first.
  for (const auto& load : loads) pages.push_back({co_await load});
  co_return pages;
}

Task<> TipsPopup::OnCreate() {
  _scroll->SetActive(false);
  std::vector<TipsPage> pages = co_await LoadTipsPages(_data.categoryId);

  _empty->SetActive(pages.empty());
  // _isNext is still false here, so the button closes an empty popup.
  if (pages.empty()) co_return;
  _scroll->SetActive(true);
  _scroll->SetOnChangeCallback(Bind(this, &TipsPopup::UpdateButton));
  _scroll->Initialize(std::move(pages));
  UpdateButton();
}

void TipsPopup::UpdateButton() {
  // With three pages and isForceShow, the button leads on at indices 0 and 1 and closes at 2.
  // Without isForceShow it closes from any page.
  _isNext = _data.isForceShow && !_scroll->IsLastCell();
  _button->SetText(_isNext ? "次へ" : "閉じる");
}

void TipsPopup::OnClickButton() {
  if (_isNext) {
    _scroll->OnClickNext();
  } else {
    Close(true);
  }
}

}  // namespace ostrel
