/*
 * Fills the small pictures, icons and possession units that shop views hand in. Pictures go
 * through SpriteLoader, chosen by reward type or by thumbnail kind. The code keeps no state of its
 * own, so what is shown depends on the arguments and on the view passed in.
 */
#include "shop/shop_util.h"

#include "data/common/appli_const.h"
#include "data/rules/reward_util.h"
#include "engine/core/cancellation.h"
#include "engine/text/strings.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/icon/count_units.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"

namespace ostrel::ShopUtil {

// Not a coroutine: it passes on the loader's own task. For currency masterId is ignored, since one
// fixed id stands for it.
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
    // The data comes first, since it tells the icon which picture to load.
    co_await iconUnit->PictureLoad();
  } catch (const Cancelled&) {
    // Another icon took this one's place, or the icon is gone: neither is a failure.
    throw;
  } catch (const std::exception&) {
    // The picture that failed has named itself in the log.
    if (iconUnit) iconUnit->GetNode().SetActive(false);
  }
}

namespace {

void LoadThumbnail(const Ref<BaseAsyncImage>& image, std::string_view name, bool isDia) {
  // Set both ways, so an image hidden earlier by a blank name comes back with the next real one.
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
                           int masterId, int possessionValue, int consumValue, int afterValue,
                           bool isPaidOnly) {
  // Both conditions are needed: an item reward gets no prefix even when isPaidOnly is set.
  const bool isPaidCurrency = isPaidOnly && rewardType == RewardType::CURRENCY;
  possessionInfoUnit.SetView(
      {.iconUnitData = {.rewardType = rewardType, .masterId = masterId, .isShowCount = false},
       .name = isPaidCurrency ? "有償" + RewardUtil::GetRewardName(rewardType, masterId) : "",
       .possessionValue = possessionValue,
       .consumValue = consumValue,
       .afterValue = afterValue});
}

}  // namespace ostrel::ShopUtil
