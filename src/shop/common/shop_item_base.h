// What a cell of either shop shows: its record, the cell, and the rules that fill the record from a
// stock or a product. The exchange shop and the paid shop derive their own from these.
#pragma once

#include <string>
#include <string_view>

#include "data/rules/data_convert_util.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class IconUnitComponent;
class Image;

struct ShopItemBaseCellData : GridViewItemData {
  // The row's sort, and 99999 once the item is sold out.
  int sortId = 0;
  // What is paid; an empty record for nothing.
  DataConvertUtil::RewardData consumeItem;
  // Empty shows the first reward's icon instead.
  std::string thumbnail;
  // A thumbnail of the paid shop.
  bool isDia = false;
  DataConvertUtil::RewardData firstReward;
  bool isFree = false;
  // -1 is no limit.
  int maxBuyCount = 0;
  std::string dispName;
  std::string dispPrice;
  bool isDispDailyFree = false;
  bool isDispFree = false;
  bool isDispLimitTime = false;
  std::string dispLimitTime;
  bool isDispBuyCount = false;
  int dispBuyCount = 0;
  // Set, and never cleared, by the display rules.
  bool isDispSoldOut = false;
};

// The picture of a shop item: a shop thumbnail or a reward's icon, never both.
class ShopCommonItemIcon : public Component {
  OSTREL_COMPONENT(ShopCommonItemIcon, Component)

 public:
  void SetThumbnail(std::string_view name, bool isDia);
  void SetReward(RewardType type, int masterId, int count, bool isShowCount);
  void SetReward(const DataConvertUtil::RewardData& reward);
  void SetNoData();
  void SetIsThumbnail(bool isThumbnail);

 private:
  Ref<BaseAsyncImage> _thumbnail;
  Ref<IconUnitComponent> _icon;
};

class ShopItemBaseCell : public GridViewCell {
  OSTREL_COMPONENT(ShopItemBaseCell, GridViewCell)

 public:
  static constexpr std::string_view LimitFreeText = "無料で購入";
  static constexpr std::string_view LimitCountFormat = "購入回数 あと{0}回";

  // The line of buys left.
  static std::string CountText(const ShopItemBaseCellData& record);

  virtual void SetDisp(const ShopItemBaseCellData& record);
  void SetFreeIcon(bool isFree);

 protected:
  Ref<BaseRichText> _rewardItemnNameText;
  Ref<ShopCommonItemIcon> _itemIcon;
  Ref<Image> _priceIcon;
  Ref<Node> _freeIcon;
  Ref<BaseRichText> _priceText;
  Ref<Node> _dailyObj;
  Ref<Node> _limitTimeObj;
  Ref<BaseRichText> _limitTimeText;
  Ref<Node> _buyCountObj;
  Ref<BaseRichText> _buyCountText;
  Ref<Node> _soldOutObj;

  // The cell's own: what it showed last, so that a recycled cell loads only what changed.
  std::string nowThumbnail;
  int nowRewardType = -1;
  int nowMasterId = -1;
};

class ShopItemBaseController : public Component {
  OSTREL_COMPONENT(ShopItemBaseController, Component)

 public:
  static constexpr std::string_view LimitFormat = "残り{0}";

  static void SetFreeAndMaxLimit(ShopItemBaseCellData& record, int freeLimit, int freeCount,
                                 int upperLimit, int count);
  static void SetDispSetting(ShopItemBaseCellData& record, std::string_view saleName,
                             std::string_view rewardName, int price, int isDaily, int upperLimit,
                             int count, int isDailyFree, int freeLimit, int freeCount,
                             std::string_view endAt);
};

}  // namespace ostrel
