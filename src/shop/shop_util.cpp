#include "shop/shop_util.h"

#include <fmt/format.h>

#include "data/common/appli_const.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/reward_util.h"
#include "data/stores/user_stores.h"
#include "engine/core/cancellation.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"

namespace ostrel::ShopUtil {

ShopTab SearchShopCommon(RewardType rewardType, int masterId) {
  ShopTab found;
  for (const auto& shop : MasterDataAccessor::shop.All()) {
    if (!AppliDateTimeUtil::IsBetween(shop->startAt, shop->endAt)) continue;
    if (!MasterDataAccessor::shopCommon.IsExists(shop->id)) continue;
    for (const auto& tab : MasterDataAccessor::shopCommon.All(shop->id)) {
      const auto price = DataConvertUtil::FirstRewardData(tab->consumeItem);
      if (price && price->rewardType == rewardType && price->masterId == masterId) {
        found = {shop->id, tab->id};
        break;
      }
    }
  }
  return found;
}

int GetUserItemCount(const DataConvertUtil::RewardData* data, bool isPaid) {
  return data ? GetUserItemCount(*data, isPaid) : 0;
}

int GetUserItemCount(const DataConvertUtil::RewardData& data, bool isPaid) {
  if (data.rewardType == RewardType::CURRENCY) {
    const auto& currency = ServerData::userCurrency;
    return isPaid ? currency->GetPaidCurrency() : currency->GetTotalCurrency();
  }
  return RewardUtil::GetPossessionNumber(data.rewardType, data.masterId);
}

bool IsMaxPossessionNumber(const DataConvertUtil::RewardData& reward) {
  const int limit = RewardUtil::GetPossessionMaxNumber(reward.rewardType, reward.masterId);
  // Recovery items, fans, stamps, backgrounds and event items read 0: they may be held without end.
  if (limit <= 0) return false;
  return RewardUtil::GetPossessionNumber(reward.rewardType, reward.masterId) >= limit;
}

bool IsMaxPossessionNumber(std::span<const DataConvertUtil::RewardData> rewards) {
  for (const auto& reward : rewards) {
    if (IsMaxPossessionNumber(reward)) return true;
  }
  return false;
}

bool IsOfferwall(const DTOShopProduct& master) {
  return master.type == 1 && master.price == 0 && master.productId.empty() &&
         master.rewards.empty();
}

std::string GetGoodsName(RewardType rewardType, int masterId) {
  if (rewardType == RewardType::CURRENCY) return RewardUtil::GetRewardName(rewardType, masterId);
  std::string name = RewardUtil::GetItemNameAndDescription(rewardType, masterId).first;
  return name.empty() ? RewardUtil::GetRewardName(rewardType, masterId) : name;
}

Task<> SetImage(Ref<Image> image, RewardType type, int masterId) {
  switch (type) {
    case RewardType::SELECTTICKET:
      return SpriteLoader::reward.LoadSelectTicketImage(masterId, image);
    case RewardType::CURRENCY:
      return SpriteLoader::reward.LoadCurrencyImage(image, AppliConst::kCurrencyId);
    default:
      return SpriteLoader::reward.LoadItemImage(masterId, image);
  }
}

Task<> SetIconUnitItem(Ref<IconUnitComponent> iconUnit, RewardType rewardType, int masterId,
                       int count, bool isShowCount) {
  iconUnit->GetNode().SetActive(true);
  try {
    co_await iconUnit->SetData({.rewardType = rewardType,
                                .masterId = masterId,
                                .count = count,
                                .isShowCount = isShowCount});
    co_await iconUnit->PictureLoad();
  } catch (const Cancelled&) {
    // Another icon took this one's place, or the icon is gone: neither is a failure.
    throw;
  } catch (const std::exception& error) {
    ReportWarning(fmt::format("The icon of reward {}-{} could not be shown: {}",
                              static_cast<int>(rewardType), masterId, error.what()));
    if (iconUnit) iconUnit->GetNode().SetActive(false);
  }
}

namespace {

void LoadThumbnail(const Ref<BaseAsyncImage>& image, std::string_view name, bool isDia) {
  image->GetNode().SetActive(!IsBlank(name));
  if (IsBlank(name)) return;
  const Ref<Image> target = image->image();
  image->Load(isDia ? SpriteLoader::shop.LoadImageShopDiaThumbnail(name, target)
                    : SpriteLoader::shop.LoadImageShopThumbnail(name, target),
              image->DestroyToken());
}

}  // namespace

void SetBaseAsyncShopThumbnailImage(const Ref<BaseAsyncImage>& baseAsyncImage,
                                    std::string_view thumbnailName) {
  LoadThumbnail(baseAsyncImage, thumbnailName, false);
}

void SetBaseAsyncShopDiaThumbnailImage(const Ref<BaseAsyncImage>& baseAsyncImage,
                                       std::string_view thumbnailName) {
  LoadThumbnail(baseAsyncImage, thumbnailName, true);
}

void SetPossessionInfoUnit(PossessionInfoUnit& possessionInfoUnit, RewardType rewardType,
                           int masterId, int possessionValue, int consumValue, int afterValue) {
  possessionInfoUnit.SetView(
      {.iconUnitData = {.rewardType = rewardType, .masterId = masterId, .isShowCount = false},
       .possessionValue = possessionValue,
       .consumValue = consumValue,
       .afterValue = afterValue});
}

}  // namespace ostrel::ShopUtil
