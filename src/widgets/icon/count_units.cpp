/*
 * Fills three small views that set counts beside an icon. ItemCountUnit and PossessionInfoUnit
 * share RewardName for their labels, while IconBeforeAfterUnit takes an asset path and two
 * numbers. PossessionInfoUnit keeps the data of its last SetView, because SetViewConsum and
 * SetViewAfter compare their argument with the amount held in it.
 */
#include "widgets/icon/count_units.h"

#include "data/common/appli_enum/controls.h"
#include "data/master/event_tables.h"
#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using AppliEnum::FontColorType;

namespace {

// The reward's own name where it has one, as a ticket's or an event's item's, and else the name of
// its kind.
std::string RewardName(RewardType rewardType, int masterId, int eventId) {
  const auto& eventItems = MasterDataAccessor::eventBasicItem;
  // The event is checked before the item within it. When either is unknown, the name comes from
  // the general lookups below.
  if (rewardType == RewardType::EVENTITEM && eventItems.IsExists(eventId) &&
      eventItems.IsExistsId(eventId, masterId)) {
    return eventItems.Find(eventId, masterId)->name;
  }
  std::string name = RewardUtil::GetItemNameAndDescription(rewardType, masterId).first;
  return name.empty() ? RewardUtil::GetRewardName(rewardType, masterId, eventId) : name;
}

}  // namespace

OSTREL_REGISTER(ItemCountUnit, _icon, _textName, _textCount);
OSTREL_REGISTER(IconBeforeAfterUnit, _iconImage, _beforeText, _afterText);
OSTREL_REGISTER(PossessionInfoUnit, _icon, _textName, _textCurrentValue, _typeConsum, _textConsum,
                _typeUp, _textAfterValueUp, _typeDown, _textAfterValueDown);

Task<> ItemCountUnit::UpdateView(Data data) {
  if (_textName) {
    _textName->SetText(
        RewardName(data.rewardData.rewardType, data.rewardData.masterId, data.rewardData.eventId));
  }
  // Set before the wait for the picture, so that the count does not depend on how long the load
  // takes.
  _textCount->SetText(data.count);
  co_await LoaderReward::LoadIconUnitImage(data.rewardData, _icon);
}

Task<> IconBeforeAfterUnit::SetData(std::string assetPath, int beforeCount, int afterCount) {
  // This method is no coroutine, so both counts are in place when it returns, whether or not the
  // caller waits for the icon.
  SetBeforeCount(beforeCount);
  SetAfterCount(afterCount);
  return SetIconImage(std::move(assetPath));
}

Task<> IconBeforeAfterUnit::SetIconImage(std::string assetPath) {
  // An empty path leaves the present icon and its visibility alone.
  if (assetPath.empty()) co_return;
  // Hidden during the load, so that the picture before does not stand beside the new counts.
  _iconImage->SetActive(false);
  co_await SpriteLoader::LoadImageFromAssetBundlePath(assetPath, _iconImage);
  _iconImage->SetActive(true);
}

void IconBeforeAfterUnit::SetBeforeCount(int count) {
  _beforeCount = count;
  _beforeText->SetText(count);
}

void IconBeforeAfterUnit::SetAfterCount(int count) {
  _afterCount = count;
  _afterText->SetText(count);
}

void IconBeforeAfterUnit::SetBeforeTextColor(FontColorType type) {
  _beforeText->SetFontColor(type);
}

void IconBeforeAfterUnit::SetAfterTextColor(FontColorType type) {
  _afterText->SetFontColor(type);
}

void PossessionInfoUnit::SetView(Data data) {
  _data = std::move(data);
  _icon->SetData(_data.iconUnitData);
  const auto& icon = _data.iconUnitData;
  _textName->SetText(_data.name.empty() ? RewardName(icon.rewardType, icon.masterId, icon.eventId)
                                        : _data.name);
  _textCurrentValue->SetText(_data.possessionValue);
  _textCurrentValue->SetFontColor(FontColorType::black);
  // SetViewConsum and SetViewAfter do not switch each other's nodes off, so a reused unit has to
  // start with none of them showing.
  for (const Ref<Node>& kind : {_typeConsum, _typeUp, _typeDown}) kind->SetActive(false);
  _data.consumValue >= 0 ? SetViewConsum(_data.consumValue) : SetViewAfter(_data.afterValue);
}

void PossessionInfoUnit::SetViewConsum(int consumValue) {
  _typeConsum->SetActive(true);
  _textConsum->SetText(consumValue);
  // Holding 5 against a cost of 8 is short, while 8 against 8 is enough.
  const bool isShort = _data.possessionValue < consumValue;
  _textCurrentValue->SetFontColor(isShort ? FontColorType::pink : FontColorType::black);
}

void PossessionInfoUnit::SetViewAfter(int afterValue) {
  // An unchanged amount counts as up: with 10 held, 7 after shows the down node, and 10 after
  // shows the up node.
  const bool isDown = afterValue < _data.possessionValue;
  _typeDown->SetActive(isDown);
  _typeUp->SetActive(!isDown);
  (isDown ? _textAfterValueDown : _textAfterValueUp)->SetText(afterValue);
}

}  // namespace ostrel
