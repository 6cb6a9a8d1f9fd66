/*
 * Builds one unit for each released level of a card, marks one as selected and hands the chosen
 * level to the opener's callback on confirmation. The opener must call SetData first, since the
 * card id is read while the popup is created. A tap only moves the selection; nothing is reported
 * until the positive button.
 */
#include "room/top/room_top_frame_select_popup.h"

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/cards.h"
#include "data/master/card_tables.h"
#include "data/master/room_tables.h"
#include "data/stores/card_stores.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "shell/loaders/cast_loaders.h"

namespace ostrel {

OSTREL_REGISTER(RoomTopFrameSelectPopup, _unitPrefab, _unitRoot);

Task<> RoomTopFrameSelectPopup::OnCreate() {
  _unitList.clear();
  _currentExceed = 0;
  _unitPrefab->SetActive(false);
  const auto owned = ServerData::userCard->GetByMasterId(_data.cardId);
  // A card not owned counts as level 0. With an owned level of 2, levels 0 to 2 are open and 3
  // upwards are locked.
  const int ownedExceed = owned ? owned->exceed : 0;
  std::vector<Task<>> loads;
  for (const auto& level : MasterDataAccessor::cardExceed.All(_data.cardId)) {
    // An empty release time means that the level is already out.
    if (!level->releaseAt.empty() && !AppliDateTimeUtil::IsOver(level->releaseAt)) continue;
    const auto frame =
        RoomBromideFrameMasterAccessor::GetBromideFrameDto(_data.cardId, level->exceed);
    const auto unit = Clone(_unitPrefab, _unitRoot);
    unit->SetActive(true);
    // The loads are gathered and awaited together at the end, so one unit's picture does not hold
    // up the start of the next.
    loads.push_back(unit->Initialize(
        {.cardId = _data.cardId,
         .cardAssetBundleName = LoaderCard::GetCardSpriteAssetBundlePath(
             level->image, AppliEnum::CardSizeType::L, AppliEnum::CardImageType::Bg),
         .bromideFrameId = frame ? frame->id : 0,
         .exceed = level->exceed,
         .isLocked = level->exceed > ownedExceed,
         .onClick = Bind(this, &RoomTopFrameSelectPopup::OnClickUnit)}));
    _unitList.push_back(unit);
  }
  // Level 0 is marked before the wait for the pictures.
  SelectCurrentUnit();
  co_await WhenAll(std::move(loads));
}

void RoomTopFrameSelectPopup::OnClickUnit(int exceed) {
  _currentExceed = exceed;
  SelectCurrentUnit();
}

void RoomTopFrameSelectPopup::SelectCurrentUnit() {
  for (const auto& unit : _unitList) unit->SetSelected(unit->Exceed() == _currentExceed);
}

Task<> RoomTopFrameSelectPopup::OnClickPositive() {
  if (_data.onClickPositive) _data.onClickPositive(_currentExceed);
  return {};
}

}  // namespace ostrel
