// The exchange shop: a tab for each open counter down the left, what that counter takes and when
// the lineup changes at the top, and the counter's stocks in a grid.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "engine/text/date_format.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shop/common/shop_tab_bar.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
class Image;
class ShopItemController;
struct ShopSceneContext;
struct UserShopCommonCounterModel;

// One open counter of an open shop.
struct ShopTabData {
  int shopId = 0;
  int commonId = 0;
  DataConvertUtil::RewardData consumeItem;
  bool isDailyFree = false;
  // The shop's name: the counters of one shop share it.
  std::string tabName;
  // Those on sale now, in the table's order.
  DtoVector<DTOShopStock> stocks;
};

class ShopTabCell : public ShopTabBaseCell {
  OSTREL_COMPONENT(ShopTabCell, ShopTabBaseCell)

 public:
  struct Data : FocusOnCellItemData {
    int shopId = 0;
    int shopCommonId = 0;
    DataConvertUtil::RewardData consumeItem;
    std::string tabName;
    DtoVector<DTOShopStock> sellItems;
    std::function<void(const Data&)> onClick;
    bool isDailyFree = false;
    // A free buy is left somewhere in this tab.
    bool isBadge = false;
    bool isCurrent = false;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void OnClick();

 private:
  Ref<Node> _badgeObj;
  std::shared_ptr<Data> _data;
};

class ShopTabController : public ShopTabBar {
  OSTREL_COMPONENT(ShopTabController, ShopTabBar)

 public:
  using OnChangedTab = std::function<void(const DataConvertUtil::RewardData&, bool)>;

  void Initialize(int initShopId, int initShopCommonId, const std::vector<ShopTabData>* tabDatas,
                  OnChangedTab onChangedTab);
  void OnSelectionChanged(int index);
  Task<> OnClickCell(ShopTabCell::Data record);
  void OnUpdateData(const Rows<UserShopCommonCounterModel>& counters);
  static bool IsExistFreeBuy(const ShopTabCell::Data* record);

  int NowTabIndex() const { return nowTabIndex; }

 private:
  void InitializeTabList();
  ShopTabCell::Data* Current();

  Ref<ShopItemController> _itemController;

  std::vector<ShopTabData> _tabDatas;
  OnChangedTab _onChangedTab;
  int initShopId = 0;
  int initShopCommonId = 0;
  int nowTabIndex = -1;
  std::vector<std::shared_ptr<ShopTabCell::Data>> _records;
};

class ShopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ShopPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr std::string_view LineupDescription1 = "一部ラインナップ更新";
  static constexpr std::string_view LineupDescription2 = "次回ラインナップ更新";

  void OnChangedTab(const DataConvertUtil::RewardData& consumeItem, bool isDailyFree);
  void UpdateConsumeItemCount();

 private:
  Task<> OnCreate() override;
  void InitializeTab();
  void InitializeLineup();
  void UpdateLineupDescription(bool isDailyFree);

  Ref<IconUnitComponent> _consumeIcon;
  Ref<BaseRichText> _consumeCountText;
  Ref<ShopTabController> _tabController;
  Ref<BaseRichText> _lineupDescriptionText;
  Ref<BaseRichText> _lineupTimeText;
  Ref<Node> _emptyObj;
  std::shared_ptr<ShopSceneContext> _context;
  std::optional<DataConvertUtil::RewardData> _consumeItem;
};

// When the lineup next changes: the reset hour of today, or of tomorrow once it has passed.
std::string NextLineupTimeText(DateTime now, int resetHour);

}  // namespace ostrel
