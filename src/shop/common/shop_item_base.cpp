/*
 * Turns the numbers of a stock or product into a display record, and draws such a record in a
 * cell. The controller's static methods fill the record; SetDisp then only reads it, so every
 * decision about labels is made beforehand. The price item, thumbnail and first reward are not set
 * by these rules and have to be filled in by the caller. The cell remembers the last thumbnail and
 * price item it drew, to avoid loading the same picture again when it is reused.
 */
#include "shop/common/shop_item_base.h"

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shop/shop_util.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr int kSoldOutSort = 99999;
// Where the remaining time of a far end would read as a number of days: never.
constexpr int kRemainingDayLimit = 3650;

}  // namespace

OSTREL_REGISTER(ShopCommonItemIcon, _thumbnail, _icon);
OSTREL_REGISTER(ShopItemBaseCell, _rewardItemnNameText, _itemIcon, _priceIcon, _freeIcon,
                _priceText, _dailyObj, _limitTimeObj, _limitTimeText, _buyCountObj, _buyCountText,
                _soldOutObj);
OSTREL_REGISTER(ShopItemBaseController);

// --- The picture ---

void ShopCommonItemIcon::SetThumbnail(std::string_view name, bool isDia) {
  SetIsThumbnail(true);
  isDia ? ShopUtil::SetBaseAsyncShopDiaThumbnailImage(_thumbnail, name)
        : ShopUtil::SetBaseAsyncShopThumbnailImage(_thumbnail, name);
}

void ShopCommonItemIcon::SetReward(RewardType type, int masterId, int count, bool isShowCount) {
  SetIsThumbnail(false);
  ShopUtil::SetIconUnitItem(_icon, type, masterId, count, isShowCount);
}

void ShopCommonItemIcon::SetReward(const DataConvertUtil::RewardData& reward) {
  SetReward(reward.rewardType, reward.masterId, 0, false);
}

// Hides both pictures; the next SetThumbnail, SetReward or SetIsThumbnail switches one of them
// back on.
void ShopCommonItemIcon::SetNoData() {
  _thumbnail->GetNode().SetActive(false);
  _icon->GetNode().SetActive(false);
}

void ShopCommonItemIcon::SetIsThumbnail(bool isThumbnail) {
  _thumbnail->GetNode().SetActive(isThumbnail);
  _icon->GetNode().SetActive(!isThumbnail);
}

// --- The cell ---

void ShopItemBaseCell::SetDisp(const ShopItemBaseCellData& record) {
  _rewardItemnNameText->SetText(record.dispName);

  // Master id 0 means the price is not paid in items: the number then goes through the product
  // price format and the price icon is hidden.
  const bool isPricedInItems = record.consumeItem.masterId != 0;
  if (record.isDispFree) {
    _priceText->SetText(std::string(LimitFreeText));
  } else {
    _priceText->SetText(isPricedInItems ? record.dispPrice
                                        : Format(ShopUtil::ProductPriceFormat, record.dispPrice));
  }

  _dailyObj->SetActive(record.isDispDailyFree);
  // A sold-out item hides its remaining time even when the record still carries one.
  _limitTimeObj->SetActive(record.isDispLimitTime && !record.isDispSoldOut);
  _limitTimeText->SetText(record.dispLimitTime);
  _buyCountObj->SetActive(record.isDispBuyCount);
  _buyCountText->SetText(CountText(record));
  _soldOutObj->SetActive(record.isDispSoldOut);

  if (record.thumbnail.empty()) {
    const auto& reward = record.firstReward;
    // A default reward, with the zero type and id 0, means there is nothing to draw.
    if (reward.rewardType == RewardType{} && reward.masterId == 0) {
      _itemIcon->SetNoData();
    } else {
      _itemIcon->SetReward(reward.rewardType, reward.masterId, 0, false);
    }
  } else if (record.thumbnail != nowThumbnail) {
    _itemIcon->SetThumbnail(record.thumbnail, record.isDia);
  } else {
    // Same thumbnail as last time, so it is only made visible and not loaded again.
    _itemIcon->SetIsThumbnail(true);
  }

  const int type = static_cast<int>(record.consumeItem.rewardType);
  _priceIcon->GetNode().SetActive(isPricedInItems);
  // Type and id are compared together, because the same id may occur under two reward types.
  if (isPricedInItems && (type != nowRewardType || record.consumeItem.masterId != nowMasterId)) {
    ShopUtil::SetImage(_priceIcon, record.consumeItem.rewardType, record.consumeItem.masterId);
  }

  // Saved even when no thumbnail or item price was shown. A cell that goes from "a" to an empty
  // thumbnail and back to "a" therefore loads "a" again, since a reward icon was set in between.
  nowThumbnail = record.thumbnail;
  nowRewardType = type;
  nowMasterId = record.consumeItem.masterId;
}

std::string ShopItemBaseCell::CountText(const ShopItemBaseCellData& record) {
  return Format(LimitCountFormat, record.dispBuyCount);
}

// Call it after SetDisp, which sets the price icon's visibility from the price alone and would
// undo the choice made here.
void ShopItemBaseCell::SetFreeIcon(bool isFree) {
  _freeIcon->SetActive(isFree);
  _priceIcon->GetNode().SetActive(!isFree);
}

// --- The rules ---

void ShopItemBaseController::SetFreeAndMaxLimit(ShopItemBaseCellData& record, int freeLimit,
                                                int freeCount, int upperLimit, int count) {
  // Touches none of the fields SetDispSetting reads or writes, so the two may run in either order.
  record.isFree = ShopUtil::CheckIsFree(freeLimit, freeCount);
  record.maxBuyCount = ShopUtil::GetMaxBuyCount(freeLimit, freeCount, upperLimit, count);
}

void ShopItemBaseController::SetDispSetting(ShopItemBaseCellData& record, std::string_view saleName,
                                            std::string_view rewardName, int price, int isDaily,
                                            int upperLimit, int count, int isDailyFree,
                                            int freeLimit, int freeCount, std::string_view endAt) {
  const int freeLeft = ShopUtil::CalculateLimitCount(freeLimit, freeCount);
  const int buyLeft = ShopUtil::CalculateLimitCount(upperLimit, count);

  // The sale name wins; the reward's name stands in only when it is empty.
  record.dispName = std::string(saleName.empty() ? rewardName : saleName);
  record.dispPrice = std::to_string(price);

  record.isDispBuyCount = upperLimit > 0;
  if (upperLimit >= 1) {
    record.dispBuyCount = buyLeft;
    // Only ever raises the flag, so a caller may mark the record sold out beforehand and the rules
    // below will respect it. An upper limit of 0 or less never sells out here.
    if (buyLeft <= 0) record.isDispSoldOut = true;
  }

  if (freeLimit < 1) {
    record.isDispFree = false;
  } else if (freeLeft >= 1) {
    // With one free buy left the label shows, unless the stock itself is sold out.
    record.isDispFree = !record.isDispSoldOut;
  } else {
    // A sold-out stock with a free allowance keeps its free label under the sold-out layer.
    record.isDispFree = record.isDispSoldOut;
  }

  if (record.isDispSoldOut) {
    record.isDispDailyFree = isDaily != 0 || isDailyFree != 0;
  } else {
    // Each daily mark goes out once its own count has moved: a daily stock bought once with buys
    // left loses it. When sold out, the branch above ignores the counts and the mark returns.
    record.isDispDailyFree = (count == 0 && isDaily != 0) || (isDailyFree != 0 && freeCount == 0);
  }

  const DateTime end = AppliDateTimeUtil::StringToDateTime(endAt);
  // The cast drops the part of a day, so 7 days and 23 hours count as 7; with a limit of 7 the
  // time appears from just under 8 days before the end. The server's clock is used, not the
  // device's.
  const auto days =
      std::chrono::duration_cast<std::chrono::days>(end - AppliDateTimeUtil::GetServerDateTime())
          .count();
  record.isDispLimitTime =
      days <= ConstantMasterAccessor::GetIntValue(ConstantId::kShopRemainingTimeDays);
  record.dispLimitTime =
      record.isDispLimitTime
          ? Format(LimitFormat, AppliDateTimeUtil::RemainingTimeStr(end, "", kRemainingDayLimit))
          : "";

  // Replaces the row's own sort, so the caller has to set sortId before this call, not after it.
  if (record.isDispSoldOut) record.sortId = kSoldOutSort;
}

}  // namespace ostrel
