// The grid of the exchange shop: one cell for each stock of the selected counter.
#pragma once

#include <functional>
#include <vector>

#include "data/master/shop_tables.h"
#include "shop/common/shop_item_base.h"

namespace ostrel {

class GridView;
struct UserShopCommonCounterModel;

class ShopItemCell : public ShopItemBaseCell {
  OSTREL_COMPONENT(ShopItemCell, ShopItemBaseCell)

 public:
  struct Data : ShopItemBaseCellData {
    int shopId = 0;
    int shopCommonId = 0;
    int shopStockId = 0;
    DtoPtr<DTOShopStock> stock;
    std::vector<DataConvertUtil::RewardData> consumes;
    std::vector<DataConvertUtil::RewardData> rewards;
    // From the player's counter; 0 without one.
    int count = 0;
    int freeCount = 0;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void SetDisp(const ShopItemBaseCellData& record) override;
  Task<> OnClickBuy();

 private:
  Ref<Node> _paidObj;
  Ref<Node> _badgeObj;
  std::shared_ptr<Data> _data;
};

class ShopItemController : public ShopItemBaseController {
  OSTREL_COMPONENT(ShopItemController, ShopItemBaseController)

 public:
  using OnUpdateData = std::function<void(const Rows<UserShopCommonCounterModel>&)>;

  // The callback hears every change of counters after the grid has taken it.
  void Initialize(OnUpdateData onUpdateData);
  void SetData(int shopId, int commonId, const DataConvertUtil::RewardData& consumeItem,
               const DtoVector<DTOShopStock>& stocks);
  void UpdateData(const Rows<UserShopCommonCounterModel>& counters);

  static void SetFreeAndMaxLimit(ShopItemCell::Data& record);
  static void SetDispSetting(ShopItemCell::Data& record);
  const std::vector<std::shared_ptr<ShopItemCell::Data>>& Records() const { return shopItemDatas; }

 private:
  void Sort();

  Ref<GridView> _gridView;
  OnUpdateData _onUpdateData;
  int shopId = 0;
  int commonId = 0;
  std::vector<std::shared_ptr<ShopItemCell::Data>> shopItemDatas;
};

}  // namespace ostrel
