/*
 * Fills the two member slots and the background of a home design. `_charaType` names the slot
 * being edited, and the lists, CurrentMember and CurrentCostume follow it. A tap on a list entry
 * reaches one of the OnSelected methods, which changes the slot's fields, moves the mark, brings
 * `_selectChara` and the preview up to date, and reports the whole design. The member fields must
 * pass through UpdateSelectChara before the design is shown or reported. `_settingChara` keeps
 * what the page held, for the second kind of mark.
 */
#include "mypage/design/mypage_setting_select_chara.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "data/master/mypage_tables.h"
#include "data/rules/release_conditions_util.h"
#include "data/stores/home_stores.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "mypage/design/mypage_setting_chara_preview.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {
namespace {

using AppliEnum::MypageCharaType;
namespace Master = MasterDataAccessor;

bool IsOpen(std::string_view startAt, std::string_view endAt) {
  return AppliDateTimeUtil::IsBetween(startAt, endAt);
}

// The player's rows name the background in `itemId`, so that is what is compared with the id of
// the table.
bool IsOwnedBg(int bgId) {
  return std::ranges::any_of(ServerData::userMypageBg->All(),
                             [&](const auto& owned) { return owned->itemId == bgId; });
}

// Some group of the conditions is still to be met; an empty text locks nothing.
bool IsLocked(std::string_view releaseConditions) {
  return std::ranges::any_of(ReleaseConditionsUtil::GetReleaseConditionDataList(releaseConditions),
                             [](const auto& group) { return !group.isClear; });
}

// Costumes outside their period are left out. Locked ones stay in, since the list shows them with
// a lock and their conditions.
DtoVector<DTOMypageCostume> CostumesOf(int memberId) {
  DtoVector<DTOMypageCostume> costumes;
  if (!Master::mypageCostume.IsExists(memberId)) return costumes;
  for (const auto& costume : Master::mypageCostume.All(memberId)) {
    if (IsOpen(costume->startAt, costume->endAt)) costumes.push_back(costume);
  }
  return costumes;
}

// Moves the mark to one row without handing the view new items, so the list stays where the player
// has scrolled it. `index` is the record's row, and `Data` must be the type of the records that
// the view holds.
template <class Data, class View>
void SelectOnly(View& view, int index) {
  for (int row = 0; row < view.DataCount(); ++row)
    view.template ItemAt<Data>(row).isSelect = row == index;
  view.RefreshView();
}

}  // namespace

OSTREL_REGISTER(MypageSettingSelectCharaCell, _memberIcon, _selectedImage, _settingImage, _noneText,
                OnClickCell);
OSTREL_REGISTER(MypageSettingSelectCostumeCell, _memberIcon, _lockImage, _selectedImage,
                _settingImage, OnClickCell);
OSTREL_REGISTER(MypageSettingSelectBgCell, _bgIcon, _lockImage, _selectedImage, _settingImage,
                OnClickCell);
OSTREL_REGISTER(MypageSettingSelectChara, _selectedChara1st, _selectedChara2nd, _selectedCharaBg,
                _chara1stIcon, _chara2ndIcon, _charaBgIcon, _addObj1st, _addObj2nd, _addObjBg,
                _charaSelectParent, _charaScrollRectView, _charaScrollArea, _costumeGridView,
                _costumeNoSelect, _bgSelectParent, _bgGridView, _charaPreview, OnClickChara1st,
                OnClickChara2nd, OnClickCharaBg, OnClickArrowLeft, OnClickArrowRight);

// --- The cells ---

void MypageSettingSelectCharaCell::Show(const Data& data) {
  _settingImage->SetActive(data.isSetting);
  _selectedImage->SetActive(data.isSelect);
  // Member 0 is the entry that empties the slot: it shows a text in place of a picture.
  _noneText->SetActive(data.memberId == 0);
  _memberIcon->SetActive(data.memberId != 0);
}

// The record is taken by value, so it lives in the coroutine's frame even if the cell moves on to
// another entry during the load.
Task<> MypageSettingSelectCharaCell::LoadPictures(Data data) {
  if (data.memberId != 0) co_await LoaderMember::LoadImageSs(data.memberId, _memberIcon);
}

void MypageSettingSelectCharaCell::OnClickCell() {
  if (item().callBack) item().callBack(item().index, item().memberId);
}

void MypageSettingSelectCostumeCell::Show(const Data& data) {
  _settingImage->SetActive(data.isSetting);
  _selectedImage->SetActive(data.isSelect);
  _lockImage->SetActive(data.isLock);
}

Task<> MypageSettingSelectCostumeCell::LoadPictures(Data data) {
  co_await LoaderMember::LoadImageCostume(data.memberId, data.costumeId, _memberIcon);
}

Task<> MypageSettingSelectCostumeCell::OnClickCell() {
  // Copied because the popup below is awaited, and the cell may hold another record, or none, by
  // the time it closes.
  const Data data = item();
  // A locked costume explains its conditions instead of being chosen, so its tap does not reach
  // the callback.
  if (data.isLock) {
    co_await AppliUiPopupManager::ShowReleaseConditionPopup(data.releaseConditions);
  } else if (data.callBack) {
    data.callBack(data.index, data.costumeId);
  }
}

void MypageSettingSelectBgCell::Show(const Data& data) {
  _settingImage->SetActive(data.isSetting);
  _selectedImage->SetActive(data.isSelect);
  _lockImage->SetActive(data.isLock);
}

Task<> MypageSettingSelectBgCell::LoadPictures(Data data) {
  const auto bg = Master::mypageBg.Find(data.bgId);
  if (bg) co_await LoaderBg::Load(bg->image, _bgIcon);
}

void MypageSettingSelectBgCell::OnClickCell() {
  // The cell's picture goes along, so that the slot can show it at once. It may still be null if
  // the load has not finished.
  if (item().callBack) item().callBack(item().index, item().bgId, _bgIcon->GetSprite());
}

// --- Opening ---

Task<> MypageSettingSelectChara::Initialize(MypageCharaType charaType,
                                            MypageSettingSetChara setChara, Callback onCallback,
                                            std::optional<MypageSettingSetChara> selectChara) {
  _charaType = charaType;
  _settingChara = std::move(setChara);
  // Read from the member, as the parameter has just been moved from.
  _selectChara = selectChara.value_or(_settingChara);
  _onCallback = std::move(onCallback);

  const auto& chosen = _selectChara.charaInfo;
  // Each side is checked by itself; a design that lacks an entry leaves that slot's fields as they
  // are.
  if (chosen.size() > SettingMin) {
    _selectMemberId1st = chosen[SettingMin].memberId;
    _selectMemberCostume1st = chosen[SettingMin].costumeId;
  }
  if (chosen.size() > SettingMax) {
    _selectMemberId2nd = chosen[SettingMax].memberId;
    _selectMemberCostume2nd = chosen[SettingMax].costumeId;
  }
  ShowCharaSlot(MypageCharaType::FIRST);
  ShowCharaSlot(MypageCharaType::SECOND);

  // Until a background is tapped, the first one that the player owns is marked; that is also the
  // one that OK saves, since the first of the table is everybody's.
  _selectBgId = _selectChara.bgId;
  if (_selectBgId == 0) {
    // The same rows in the same order as in UpdateBgList, so the one marked is the first of that
    // list. If row 1 is not owned and rows 2 and 3 are, 2 is taken.
    for (const auto& bg : Master::mypageBg.All()) {
      if (!IsOpen(bg->startAt, bg->endAt) || !IsOwnedBg(bg->id)) continue;
      _selectBgId = bg->id;
      break;
    }
  }
  // Comes after the choice of `_selectBgId`, which the background list needs for its mark.
  UpdateUi();
  // The preview gets a copy with the marked background, while `_selectChara` keeps its 0 until one
  // is tapped.
  MypageSettingSetChara shown = _selectChara;
  shown.bgId = _selectBgId;
  // Sets the slot's picture alone. ShowBgSlot would also draw the background in the preview, which
  // the preview's own Initialize does below.
  if (_selectBgId != 0) {
    _addObjBg->SetActive(false);
    _charaBgIcon->SetActive(true);
    if (const auto bg = MypageSettingCharaPreview::FindBg(_selectBgId)) {
      LoaderBg::Load(bg->image, _charaBgIcon);
    }
  } else {
    _addObjBg->SetActive(true);
    _charaBgIcon->SetActive(false);
  }
  co_await _charaPreview->Initialize(std::move(shown));
}

// --- Slots ---

void MypageSettingSelectChara::SwitchSlot(MypageCharaType charaType) {
  // A tap on the slot already open must not rebuild the lists, as that would scroll them back to
  // the top.
  if (_charaType == charaType) return;
  _charaType = charaType;
  UpdateUi();
}

// Safe to call for whichever slot is open: a list that does not belong to it returns early and
// keeps its items.
void MypageSettingSelectChara::UpdateUi() {
  UpdateSlotLayout();
  UpdateCharaList();
  UpdateCostumeList();
  UpdateBgList();
}

void MypageSettingSelectChara::UpdateSlotLayout() {
  const bool isBg = _charaType == MypageCharaType::BG;
  _selectedChara1st->SetActive(_charaType == MypageCharaType::FIRST);
  _selectedChara2nd->SetActive(_charaType == MypageCharaType::SECOND);
  _selectedCharaBg->SetActive(isBg);
  _charaSelectParent->SetActive(!isBg);
  _bgSelectParent->SetActive(isBg);
}

// A reference, so that a choice can be written straight into the slot's field. With the background
// open it would lead to the first member's field, which is why the list methods return before
// calling it.
int& MypageSettingSelectChara::CurrentMember() {
  return _charaType == MypageCharaType::SECOND ? _selectMemberId2nd : _selectMemberId1st;
}

int& MypageSettingSelectChara::CurrentCostume() {
  return _charaType == MypageCharaType::SECOND ? _selectMemberCostume2nd : _selectMemberCostume1st;
}

int MypageSettingSelectChara::OtherMember() const {
  return _charaType == MypageCharaType::SECOND ? _selectMemberId1st : _selectMemberId2nd;
}

MypageSettingCharaInfo MypageSettingSelectChara::SettingOf(MypageCharaType slot) const {
  const auto& held = _settingChara.charaInfo;
  // A page without both entries, such as one that held a card, counts as empty and marks no
  // member.
  if (held.size() <= SettingMax || slot == MypageCharaType::BG) return {};
  return held[slot == MypageCharaType::SECOND ? SettingMax : SettingMin];
}

// --- The lists ---

void MypageSettingSelectChara::UpdateCharaList() {
  if (_charaType == MypageCharaType::BG) return;
  const int current = CurrentMember();
  const int other = OtherMember();
  const int setting = SettingOf(_charaType).memberId;
  std::vector<MypageSettingSelectCharaCellData> records;
  const auto add = [&](int memberId) {
    auto& record = records.emplace_back(static_cast<int>(records.size()));
    record.memberId = memberId;
    record.callBack = Bind(this, &Self::OnSelectedChara);
    // An empty slot has member 0 as its setting, but the entry for none never gets that mark. It
    // can still be marked as the current choice.
    record.isSetting = memberId != 0 && memberId == setting;
    record.isSelect = memberId == current;
  };
  add(0);
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    // One member cannot take both slots: with members 1, 2 and 3 available and 2 in the other
    // slot, the list reads 0, 1, 3.
    if (member->id != other) add(member->id);
  }
  _charaScrollRectView->SetItems(std::move(records));
  // The first entry, at once: the list may not have its width yet, and would centre it on none.
  _charaScrollRectView->ScrollToTop();
}

void MypageSettingSelectChara::UpdateCostumeList() {
  if (_charaType == MypageCharaType::BG) return;
  _costumeGridView->SetPrefabCellSize();
  const int memberId = CurrentMember();
  _costumeNoSelect->SetActive(memberId == 0);
  std::vector<MypageSettingSelectCostumeCellData> records;
  const MypageSettingCharaInfo setting = SettingOf(_charaType);
  // Without a member the list is set to no items, which clears away the costumes of the member
  // before.
  for (const auto& costume : memberId == 0 ? DtoVector<DTOMypageCostume>() : CostumesOf(memberId)) {
    auto& record = records.emplace_back(static_cast<int>(records.size()));
    record.memberId = memberId;
    record.costumeId = costume->id;
    record.isLock = IsLocked(costume->releaseConditions);
    // Costume ids are counted for each member, so the member has to match too: if the page holds
    // costume 2 of member 5, costume 2 of member 8 gets no mark.
    record.isSetting = costume->id == setting.costumeId && memberId == setting.memberId;
    record.isSelect = costume->id == CurrentCostume();
    record.releaseConditions = costume->releaseConditions;
    record.callBack = Bind(this, &Self::OnSelectedCostume);
  }
  _costumeGridView->SetItems(std::move(records));
  _costumeGridView->ScrollToTop();
}

void MypageSettingSelectChara::UpdateBgList() {
  if (_charaType != MypageCharaType::BG) return;
  _bgGridView->SetPrefabCellSize();
  std::vector<MypageSettingSelectBgCellData> records;
  for (const auto& bg : Master::mypageBg.All()) {
    if (!IsOpen(bg->startAt, bg->endAt) || !IsOwnedBg(bg->id)) continue;
    auto& record = records.emplace_back(static_cast<int>(records.size()));
    record.bgId = bg->id;
    record.isSetting = bg->id == _settingChara.bgId;
    record.isSelect = bg->id == _selectBgId;
    record.callBack = Bind(this, &Self::OnSelectedBg);
  }
  _bgGridView->SetItems(std::move(records));
  _bgGridView->ScrollToTop();
}

// --- Choices ---

Task<> MypageSettingSelectChara::OnSelectedChara(int index, int memberId) {
  // Member 0 is kept out of this test because the other slot may be empty as well. With 5 here and
  // 0 there, a tap on none has to clear this slot, and comparing it with OtherMember would refuse
  // it.
  if (memberId != 0 && (memberId == CurrentMember() || memberId == OtherMember())) co_return;
  if (memberId == 0 && CurrentMember() == 0) co_return;
  CurrentMember() = memberId;
  SelectOnly<MypageSettingSelectCharaCellData>(*_charaScrollRectView, index);
  // The old id belonged to the member before. It is replaced ahead of UpdateCostumeList, which
  // reads both fields for the new list and its mark.
  CurrentCostume() = CostumeIdDefault;
  UpdateCostumeList();
  UpdateSelectChara();
  ShowCharaSlot(_charaType);
  co_await _charaPreview->UpdateMember(_selectChara.charaInfo);
  // `_selectChara` is read after the wait, so a choice made while the figure was loading is part
  // of this report too.
  Report();
}

Task<> MypageSettingSelectChara::OnSelectedCostume(int index, int costumeId) {
  if (costumeId == CurrentCostume()) co_return;
  CurrentCostume() = costumeId;
  SelectOnly<MypageSettingSelectCostumeCellData>(*_costumeGridView, index);
  // Has to precede the preview, which compares this list with the one on show and reloads the
  // changed side.
  UpdateSelectChara();
  co_await _charaPreview->UpdateMember(_selectChara.charaInfo);
  Report();
}

void MypageSettingSelectChara::OnSelectedBg(int index, int bgId, AssetPtr<Sprite> picture) {
  _selectBgId = bgId;
  SelectOnly<MypageSettingSelectBgCellData>(*_bgGridView, index);
  // Bridges the time until ShowBgSlot has loaded the picture by itself.
  if (picture) _charaBgIcon->SetSprite(std::move(picture));
  // Not awaited, so the choice is reported without waiting for the slot or the preview.
  ShowBgSlot(bgId);
  // Written here because UpdateSelectChara covers the members alone.
  _selectChara.bgId = bgId;
  Report();
}

void MypageSettingSelectChara::UpdateSelectChara() {
  // Both entries are written even for an empty slot, as the preview ignores a list with fewer than
  // two.
  _selectChara.charaInfo = {{_selectMemberId1st, _selectMemberCostume1st},
                            {_selectMemberId2nd, _selectMemberCostume2nd}};
}

void MypageSettingSelectChara::Report() {
  if (_onCallback) _onCallback(_selectChara);
}

// --- Slot pictures ---

void MypageSettingSelectChara::ShowCharaSlot(MypageCharaType slot) {
  // Takes its slot as an argument instead of following `_charaType`, so Initialize can draw both
  // slots whichever one is open.
  const bool isSecond = slot == MypageCharaType::SECOND;
  const int memberId = isSecond ? _selectMemberId2nd : _selectMemberId1st;
  const Ref<Image>& icon = isSecond ? _chara2ndIcon : _chara1stIcon;
  icon->SetActive(memberId != 0);
  (isSecond ? _addObj2nd : _addObj1st)->SetActive(memberId == 0);
  if (memberId != 0) LoaderMember::LoadImageSs(memberId, icon);
}

Task<> MypageSettingSelectChara::ShowBgSlot(int bgId) {
  _charaBgIcon->SetActive(bgId != 0);
  _addObjBg->SetActive(bgId == 0);
  if (bgId == 0) co_return;
  if (const auto bg = MypageSettingCharaPreview::FindBg(bgId)) {
    co_await LoaderBg::Load(bg->image, _charaBgIcon);
  }
  co_await _charaPreview->UpdateBg(bgId);
}

// --- The arrows ---

void MypageSettingSelectChara::OnClickArrowLeft() {
  // The width is read at each tap, since the area may not have been laid out when the list was
  // filled.
  _charaScrollRectView->StepInView(-1, _charaScrollArea->Size().x);
}

void MypageSettingSelectChara::OnClickArrowRight() {
  _charaScrollRectView->StepInView(1, _charaScrollArea->Size().x);
}

}  // namespace ostrel
