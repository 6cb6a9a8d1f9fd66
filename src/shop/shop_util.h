// What the shops share, and what other screens ask about them: buy limits, holdings and their
// limits, the small pictures of shop items, and where a reward can be spent.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/common/reward_type.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class BaseAsyncImage;
class IconUnitComponent;
class Image;
class PossessionInfoUnit;
struct DTOShopProduct;

namespace DataConvertUtil {
struct RewardData;
}

namespace ShopUtil {

inline constexpr std::string_view UnimplementedText = "未実装";
inline constexpr std::string_view ProductPriceFormat = "¥{0}";
inline constexpr std::string_view LineupDescriptionTimeFormat = "{0}/{1}/{2} {3}:{4}";
inline constexpr std::string_view PremiumPassDescriptionTimeFormat = "{0}/{1}/{2} {3}:{4}まで";
inline constexpr std::string_view PurchaseCancelText = "購入をキャンセルしました";
inline constexpr std::string_view UpperLimitText = "所持上限に達しているため、購入できません";
inline constexpr std::string_view UpperLimitIncludeText =
    "所持上限に達しているアイテムが含まれるため、購入できません";

struct ShopTab {
  int shopId = 0;
  int shopCommonId = 0;

  bool operator==(const ShopTab&) const = default;
};

// Where this can be spent: the first such tab of the last shop that is open. Zeros for nowhere.
ShopTab SearchShopCommon(RewardType rewardType, int masterId);

// How many more may be bought.
constexpr int CalculateLimitCount(int limit, int count) {
  return limit < count ? 0 : limit - count;
}

constexpr bool CheckIsFree(int freeLimit, int freeCount) {
  return freeLimit - freeCount > 0;
}

// Free buys come first; -1 is no limit.
constexpr int GetMaxBuyCount(int freeLimit, int freeCount, int upperLimit, int count) {
  const int free = CalculateLimitCount(freeLimit, freeCount);
  if (free > 0) return free;
  if (upperLimit < 1) return -1;
  return CalculateLimitCount(upperLimit, count);
}

// What the player holds of a reward. Currency counts its paid part alone when `isPaid`.
int GetUserItemCount(const DataConvertUtil::RewardData* data, bool isPaid);
int GetUserItemCount(const DataConvertUtil::RewardData& data, bool isPaid);

// Whether one more would pass what may be held. A kind whose limit reads 0 has none.
bool IsMaxPossessionNumber(const DataConvertUtil::RewardData& reward);
// True as soon as one of them is at its limit.
bool IsMaxPossessionNumber(std::span<const DataConvertUtil::RewardData> rewards);

// What a shop calls a good that it hands over: the good's own name, or its kind's where it has
// none. All currency shares the one name.
std::string GetGoodsName(RewardType rewardType, int masterId);

// A product of the paid shop that only opens the offer wall.
bool IsOfferwall(const DTOShopProduct& master);

// The small picture of what is paid: select tickets their own, all currency that of the one row
// that stands for it, and anything else the item's. Neither waits for the picture.
Task<> SetImage(Ref<Image> image, RewardType type, int masterId);
// Shows the icon, and ends once its picture is in place; a failed load hides it again.
Task<> SetIconUnitItem(Ref<IconUnitComponent> iconUnit, RewardType rewardType, int masterId,
                       int count, bool isShowCount);
// An empty name hides the image.
void SetBaseAsyncShopThumbnailImage(const Ref<BaseAsyncImage>& baseAsyncImage,
                                    std::string_view thumbnailName);
void SetBaseAsyncShopDiaThumbnailImage(const Ref<BaseAsyncImage>& baseAsyncImage,
                                       std::string_view thumbnailName);
// `consumValue` and `afterValue` are left out with -1.
void SetPossessionInfoUnit(PossessionInfoUnit& possessionInfoUnit, RewardType rewardType,
                           int masterId, int possessionValue, int consumValue, int afterValue);

}  // namespace ShopUtil
}  // namespace ostrel
