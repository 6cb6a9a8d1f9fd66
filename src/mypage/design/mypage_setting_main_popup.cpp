/*
 * Edits the home page's designs in a popup with one cell for each page. A cell keeps its own copy
 * of the page, hands it to the select popup and takes the result back in OnSelected, which marks
 * the cell as changed. On OK the popup insists on at least one page with a design, gathers the
 * changed cells into one request, and closes and calls back once the save has gone through.
 */
#include "mypage/design/mypage_setting_main_popup.h"

#include <algorithm>

#include "data/api/requests/home_requests.h"
#include "data/master/mypage_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/user_confirm.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "mypage/design/mypage_setting_chara_preview.h"
#include "mypage/design/mypage_setting_select_popup.h"
#include "mypage/mypage_screens.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_unit.h"

namespace ostrel {
namespace {

using AppliEnum::MypageCharaType;
using AppliEnum::MypageDesignType;

constexpr char kSaveRefused[] = "ホーム設定を保存できませんでした";

}  // namespace

OSTREL_REGISTER(MypageSettingMainCell, _selected, _unselected, _cardParent, _cardUnit, _charaParent,
                _1stCharaIcon, _2ndCharaIcon, _bgIcon, _1stCharaAdd, _2ndCharaAdd, _bgAdd,
                OnClickAdd, OnClickCardSelect, OnClick1stCharaSelect, OnClick2ndCharaSelect,
                OnClickBgSelect, OnClickReset);
OSTREL_REGISTER(MypageSettingMainPopup, MypageSettingMainCells, _randomUnselected, _randomSelected,
                _tipsCategoryId, OnClickRandomSetting, OnClickHelp);

Task<> ShowMypageSettingPopup(MypageSettingModel setting, std::function<void()> onCallBack) {
  // The lambda holds references to the parameters. They live in this coroutine's frame, which
  // lasts until the awaited popup task has ended.
  co_await AppliUiPopupManager::Show<MypageSettingMainPopup>(
      MypageSettingMainPopup::kPrefab,
      [&](MypageSettingMainPopup& popup) { popup.Initialize(setting, onCallBack); });
}

// --- One page ---

void MypageSettingMainCell::Initialize(int mypageNo, const MypageSettingPageInfo* pageInfo) {
  _pageInfo = pageInfo ? *pageInfo : MypageSettingPageInfo();
  // Set for a stored page and a blank one alike, since MakePostData sends this number to tell the
  // server which page is meant.
  _pageInfo.myPageNo = mypageNo;
  UpdateView();
}

// Redraws the cell from `_pageInfo` alone, so it has to run after each change to that field.
void MypageSettingMainCell::UpdateView() {
  const bool isCard = _pageInfo.IsOfType(MypageDesignType::CARD);
  const bool isChara = _pageInfo.IsOfType(MypageDesignType::CHARA);
  _selected->SetActive(!_pageInfo.IsOfType(MypageDesignType::NONE));
  _unselected->SetActive(_pageInfo.IsOfType(MypageDesignType::NONE));
  _cardParent->SetActive(isCard);
  _charaParent->SetActive(isChara);

  if (isCard) {
    const auto held = ServerData::userCard->GetById(_pageInfo.setCard.userCardId);
    // A card that the player no longer holds leaves the frame empty, ready to be changed.
    _cardUnit->SetActive(held != nullptr);
    if (held) {
      // A copy, because the stage belongs to this page and not to the player's card: two pages may
      // show the same card at stages 0 and 1.
      auto card = std::make_shared<UserCardModel>(*held);
      card->selectedExceed = _pageInfo.setCard.selectExceed;
      _cardUnit->SetData({.userCardModel = std::move(card)});
    }
  }
  // For another type the member and background pictures stay as they were, under a `_charaParent`
  // that is switched off above.
  if (!isChara) return;
  ShowChara(0, _1stCharaIcon, _1stCharaAdd);
  ShowChara(1, _2ndCharaIcon, _2ndCharaAdd);
  const int bgId = _pageInfo.setChara.bgId;
  // As the home page shows it.
  const auto bg = bgId != 0 ? MypageSettingCharaPreview::FindBg(bgId) : nullptr;
  _bgAdd->SetActive(!bg);
  _bgIcon->SetActive(bg != nullptr);
  // Not awaited: the rest of the cell is ready while the picture is still loading.
  if (bg) LoaderBg::Load(bg->image, _bgIcon);
}

// An entry that the design lacks counts as member 0. With a list of one member, the second slot
// shows its add sign instead of a picture.
void MypageSettingMainCell::ShowChara(std::size_t entry, const Ref<Image>& icon,
                                      const Ref<Node>& add) {
  const auto& charaInfo = _pageInfo.setChara.charaInfo;
  const int memberId = entry < charaInfo.size() ? charaInfo[entry].memberId : 0;
  icon->SetActive(memberId != 0);
  add->SetActive(memberId == 0);
  if (memberId != 0) LoaderMember::LoadImageSs(memberId, icon);
}

void MypageSettingMainCell::OnClickAdd() {
  ShowSelectPopup(MypageDesignType::NONE, MypageCharaType::FIRST);
}
void MypageSettingMainCell::OnClickCardSelect() {
  ShowSelectPopup(MypageDesignType::CARD, MypageCharaType::FIRST);
}
void MypageSettingMainCell::OnClick1stCharaSelect() {
  ShowSelectPopup(MypageDesignType::CHARA, MypageCharaType::FIRST);
}
void MypageSettingMainCell::OnClick2ndCharaSelect() {
  ShowSelectPopup(MypageDesignType::CHARA, MypageCharaType::SECOND);
}
void MypageSettingMainCell::OnClickBgSelect() {
  ShowSelectPopup(MypageDesignType::CHARA, MypageCharaType::BG);
}

// The select popup works on a copy of the page, so the cell keeps its present design until the
// callback brings a new one.
void MypageSettingMainCell::ShowSelectPopup(MypageDesignType designType,
                                            MypageCharaType charaType) {
  AppliUiPopupManager::Show<MypageSettingSelectPopup>(
      MypageSettingSelectPopup::kPrefab,
      [designType, charaType, page = _pageInfo,
       callback = Bind(this, &Self::OnSelected)](MypageSettingSelectPopup& popup) {
        popup.Initialize(designType, charaType, page, callback);
      });
}

void MypageSettingMainCell::OnSelected(MypageSettingPageInfo pageInfo) {
  // The whole page comes back and replaces the old one. Even a choice equal to the former counts
  // as a change and is sent with the save.
  _pageInfo = std::move(pageInfo);
  _isChanged = true;
  UpdateView();
}

// Everything but the number goes back to its default. The cell still counts as changed, so the
// save sends the emptied page and the server learns of the reset.
void MypageSettingMainCell::OnClickReset() {
  _pageInfo = {.myPageNo = _pageInfo.myPageNo};
  _isChanged = true;
  UpdateView();
}

// --- The editor ---

void MypageSettingMainPopup::Initialize(MypageSettingModel mypageSetting,
                                        std::function<void()> onCallBack) {
  _mypageSetting = std::move(mypageSetting);
  _onCallBack = std::move(onCallBack);
  for (int number = _PageMin; number <= _PageMax; ++number) {
    const auto& pages = _mypageSetting.pageInfo;
    // Pages are matched by their number, since the setting may lack some or hold them in another
    // order. With pages 3 and 1 stored, cells 0 and 2 get theirs and the others start blank.
    const auto page = std::ranges::find(pages, number, &MypageSettingPageInfo::myPageNo);
    // The pointer leads into `_mypageSetting`, but the cell copies the page at once. `at` throws
    // if the prefab has fewer cells than there are pages.
    MypageSettingMainCells.at(number - 1)
        ->Initialize(number, page == pages.end() ? nullptr : &*page);
  }
  _isRandom = _mypageSetting.isRandom;
  UpdateRandom();
}

// Once the editor is open, so that the tips lie over it however fast they load.
Task<> MypageSettingMainPopup::OnOpen() {
  // Not awaited, so the opening of the editor does not wait for the tips to be closed.
  ShowFirstTips();
  return BasePopup::OnOpen();
}

Task<> MypageSettingMainPopup::ShowFirstTips() {
  if (ServerData::userConfirm->IsShowedFirstTransitionTips(_tipsCategoryId)) co_return;
  co_await AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, false);
  // Recorded after the tips have been awaited: if showing them fails with an exception, they are
  // still due at the next opening.
  co_await ServerData::userConfirm->UpdateShowedFirstTransitionTips(_tipsCategoryId);
}

Task<> MypageSettingMainPopup::OnClickHelp() {
  co_await AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, false);
}

void MypageSettingMainPopup::OnClickRandomSetting() {
  _isRandom = !_isRandom;
  UpdateRandom();
}

void MypageSettingMainPopup::UpdateRandom() {
  _randomSelected->SetActive(_isRandom);
  _randomUnselected->SetActive(!_isRandom);
}

// The list of pages is created at the first changed cell, so without a change the body carries the
// random flag and no list at all. If pages 4 and 2 were changed, in that order, they are sent as
// 2, 4.
MypageSettingPostData MypageSettingMainPopup::MakePostData() const {
  MypageSettingPostData body{.isRandom = _isRandom};
  for (const auto& cell : MypageSettingMainCells) {
    if (!cell->IsChanged()) continue;
    const MypageSettingPageInfo& shown = cell->PageInfo();
    // Built anew with just the part that fits the type, so members left over in the page are not
    // sent along with a card.
    MypageSettingPageInfo page{.myPageNo = shown.myPageNo, .type = shown.type};
    if (shown.IsOfType(MypageDesignType::CARD)) page.setCard = shown.setCard;
    if (shown.IsOfType(MypageDesignType::CHARA)) page.setChara = shown.setChara;
    if (!body.pageInfo) body.pageInfo.emplace();
    body.pageInfo->push_back(std::move(page));
  }
  return body;
}

Task<> MypageSettingMainPopup::OnClickPositive() {
  // The save waits for the server, and a second tap on OK in that time would post the same pages
  // again.
  if (_isSaving) co_return;
  // Looks at unchanged pages too: a design stored earlier is enough to allow the save.
  const bool isAnySet = std::ranges::any_of(MypageSettingMainCells, [](const auto& cell) {
    return !cell->PageInfo().IsOfType(MypageDesignType::NONE);
  });
  if (!isAnySet) {
    co_await AppliTooltipManager::instance->ShowPopTooltip(NoSettingText);
    co_return;
  }
  // Held until the coroutine ends in whichever way, so that OK works again after a refusal.
  const ScopedFlag saving(_isSaving);
  // A refused save keeps the editor open with the player's choices.
  if (!co_await PostTellingRefusal<MypageSettingRequest>(MakePostData(), kSaveRefused)) co_return;
  Close(true);
  CallIfSet(_onCallBack);
}

}  // namespace ostrel
