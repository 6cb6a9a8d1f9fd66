// What the shops share: their texts and the small pictures of shop items. The rules that need no
// screen, which other screens ask about too, are in data/rules/shop_rules.h.
#pragma once

#include <string_view>

#include "data/common/reward_type.h"
#include "data/rules/shop_rules.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class BaseAsyncImage;
class IconUnitComponent;
class Image;
class PossessionInfoUnit;

namespace ShopUtil {

inline constexpr std::string_view UnimplementedText = "未実装";
inline constexpr std::string_view ProductPriceFormat = "¥{0}";
inline constexpr std::string_view LineupDescriptionTimeFormat = "{0}/{1}/{2} {3}:{4}";
inline constexpr std::string_view PremiumPassDescriptionTimeFormat = "{0}/{1}/{2} {3}:{4}まで";
inline constexpr std::string_view PurchaseCancelText = "購入をキャンセルしました";
inline constexpr std::string_view ShortageText = "所持アイテムが不足しています";
inline constexpr std::string_view UpperLimitText = "所持上限に達しているため、購入できません";
inline constexpr std::string_view UpperLimitIncludeText =
    "所持上限に達しているアイテムが含まれるため、購入できません";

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
// `consumValue` and `afterValue` are left out with -1. Where only paid currency counts, the unit
// names it so.
void SetPossessionInfoUnit(PossessionInfoUnit& possessionInfoUnit, RewardType rewardType,
                           int masterId, int possessionValue, int consumValue, int afterValue,
                           bool isPaidOnly = false);

}  // namespace ShopUtil
}  // namespace ostrel
