/*
 * Runs a popup with two tabs that edits the design of one page and passes the result to a callback
 * on OK. The open tab's content reports each choice, which replaces the stored one for that tab,
 * so choices outlive the content that is destroyed on a change of tab. On OK the design type of
 * the open tab decides which stored choice is copied into _mypageSetting and checked. The callback
 * runs just when that check passes; otherwise the check itself closes the popup or leaves it open
 * with a tooltip.
 */
#include "mypage/design/mypage_setting_select_popup.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "mypage/design/mypage_setting_select_card.h"
#include "mypage/design/mypage_setting_select_chara.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/button/tab_controller.h"

namespace ostrel {
namespace {

using AppliEnum::MypageCharaType;
using AppliEnum::MypageDesignType;

// The number of entries that charaInfo needs before its indexes 0 and 1 may be read.
constexpr std::size_t kSides = 2;

}  // namespace

OSTREL_REGISTER(MypageSettingSelectPopup, _tabController, _contentParent, _selectCardPrefab,
                _selectCharaPrefab);

void MypageSettingSelectPopup::Initialize(MypageDesignType designType, MypageCharaType charaType,
                                          MypageSettingPageInfo mypageSetting, Callback callback) {
  // NONE becomes the card design here, so the first tab, its content and the check on OK agree on
  // one type.
  _designType = designType == MypageDesignType::NONE ? MypageDesignTypeDefault : designType;
  _charaType = charaType;
  _mypageSetting = std::move(mypageSetting);
  _onCallback = std::move(callback);
  _selectCard = _mypageSetting.setCard;
  _selectChara = _mypageSetting.setChara;
  // A copy of its own, because the checks overwrite _mypageSetting even when they then refuse to
  // save, and the set marks must still show the original page.
  _settingPage = _mypageSetting;
  _tabController->Initialize(
      {.initIndex = static_cast<int>(_designType == MypageDesignType::CHARA ? TabType::CHARA
                                                                            : TabType::CARD),
       .onClickTab = Bind(this, &Self::OnClickTab)});
  // Comes last because it reads the type, the slot, the choices and _settingPage set above.
  CreateContent();
}

// Each tab starts from the choice that it reported last, which is what OK would save.
void MypageSettingSelectPopup::CreateContent() {
  _contentParent->DestroyChildren();
  if (_designType == MypageDesignType::CHARA) {
    const auto content = _selectCharaPrefab->GetNode()
                             .Clone(_contentParent)
                             ->GetComponent<MypageSettingSelectChara>();
    content->SetActive(true);
    content->Initialize(_charaType, _settingPage.setChara, Bind(this, &Self::OnSelectedChara),
                        _selectChara);
  } else if (_designType == MypageDesignType::CARD) {
    const auto content =
        _selectCardPrefab->GetNode().Clone(_contentParent)->GetComponent<MypageSettingSelectCard>();
    content->SetActive(true);
    content->Initialize(_settingPage.setCard, Bind(this, &Self::OnSelectedCard), _selectCard);
  }
}

void MypageSettingSelectPopup::OnClickTab(int index) {
  if (index == static_cast<int>(TabType::CHARA)) {
    _designType = MypageDesignType::CHARA;
  } else if (index == static_cast<int>(TabType::CARD)) {
    _designType = MypageDesignType::CARD;
    // A return to the character tab then opens on the first member, not on the slot that the popup
    // was opened with.
    _charaType = MypageCharaType::FIRST;
  } else {
    return;
  }
  CreateContent();
}

void MypageSettingSelectPopup::OnSelectedCard(MypageSettingSetCard setCard) {
  _selectCard = std::move(setCard);
}

void MypageSettingSelectPopup::OnSelectedChara(MypageSettingSetChara setChara) {
  _selectChara = std::move(setChara);
}

Task<> MypageSettingSelectPopup::OnClickPositive() {
  // On false there is nothing left to do here, since the check has already closed the popup or
  // told the player what is lacking.
  if (!CheckSetting()) return {};
  if (_onCallback) _onCallback(_mypageSetting);
  Close(true);
  return {};
}

bool MypageSettingSelectPopup::CheckSetting() {
  if (_designType == MypageDesignType::CHARA) return CheckSettingChara();
  if (_designType == MypageDesignType::CARD) return CheckSettingCard();
  Close(true);
  return false;
}

// With no card chosen there is nothing to save, and the page stays as it was.
bool MypageSettingSelectPopup::CheckSettingCard() {
  _mypageSetting.type = static_cast<int>(MypageDesignType::CARD);
  _mypageSetting.setCard = _selectCard;
  // The other design's part is emptied, so a saved page describes one design only.
  _mypageSetting.setChara = {};
  if (!_mypageSetting.setCard.userCardId.empty()) return true;
  Close(true);
  return false;
}

// Has three outcomes. Members 0 and 5 with background 0 are saved with background 1. Members 0 and
// 0 with background 3 show the tooltip and keep the popup open. With no member and no background
// the popup closes without a callback.
bool MypageSettingSelectPopup::CheckSettingChara() {
  _mypageSetting.type = static_cast<int>(MypageDesignType::CHARA);
  _mypageSetting.setCard = {};
  _mypageSetting.setChara = _selectChara;
  auto& chara = _mypageSetting.setChara;
  // The size is tested first to guard the two indexes; a shorter list counts as having no members.
  // One member in either place is enough.
  if (chara.charaInfo.size() >= kSides &&
      (chara.charaInfo[0].memberId != 0 || chara.charaInfo[1].memberId != 0)) {
    // A background that the player never touched is the first one, whatever the grid showed.
    if (chara.bgId == 0) chara.bgId = BgIdDefault;
    return true;
  }
  if (chara.bgId != 0) {
    ShowPopupNoSelectMember();
    return false;
  }
  Close(true);
  return false;
}

void MypageSettingSelectPopup::ShowPopupNoSelectMember() {
  AppliTooltipManager::instance->ShowPopTooltip(NoSelectMemberText);
}

}  // namespace ostrel
