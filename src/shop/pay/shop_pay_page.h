// The paid shop: a tab for each type of product that is on sale, and the products of the tab in a
// grid, or for the premium pass a single banner. Before anything is bought the player gives a
// birthday, which fixes the age band that limits spending.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/api/models/shop_models.h"
#include "data/master/dto.h"
#include "data/rules/data_convert_util.h"
#include "engine/text/date_format.h"
#include "service/billing/billing.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shop/common/shop_item_base.h"
#include "shop/common/shop_tab_bar.h"

namespace ostrel {

class BaseRichText;
class GridView;
class Image;
class ShopPayItemController;
struct DTOShopProduct;
struct ShopPaySceneContext;

struct ShopPayTabData {
  int typeId = 0;
  std::string tabName;
  DtoVector<DTOShopProduct> products;
};

// A tab of the paid shop: the name of a type of product.
class ShopPayTabCell : public ShopTabBaseCell {
  OSTREL_COMPONENT(ShopPayTabCell, ShopTabBaseCell)

 public:
  struct Data : FocusOnCellItemData {
    int shopId = 0;
    int shopCommonId = 0;
    // Paid tabs take nothing, so this stays unset and the tab shows no picture.
    std::optional<DataConvertUtil::RewardData> consumeItem;
    std::string tabName;
    DtoVector<DTOShopProduct> products;
    std::function<void(const Data&)> onClick;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void OnClick();

 private:
  std::shared_ptr<Data> _data;
};

// The drum of product types, and the name of the one shown above its products.
class ShopPayTabController : public ShopTabBar {
  OSTREL_COMPONENT(ShopPayTabController, ShopTabBar)

 public:
  void Initialize(std::vector<ShopPayTabData> tabDatas, int initTypeId);
  void OnSelectionChanged(int index);
  Task<> OnClickCell(ShopPayTabCell::Data data);
  int NowTabIndex() const { return nowTabIndex; }

 private:
  void InitializeTabList(const std::vector<ShopPayTabData>& tabDatas, int initTypeId);

  Ref<ShopPayItemController> _itemController;
  std::vector<ShopPayTabData> _tabDatas;
  int nowTabIndex = -1;
};

class ShopPayItemCell : public ShopItemBaseCell {
  OSTREL_COMPONENT(ShopPayItemCell, ShopItemBaseCell)

 public:
  // One product of the grid. A sold-out one lies at the end.
  struct Data : ShopItemBaseCellData {
    int index = 0;
    DtoPtr<DTOShopProduct> product;
    Row<UserShopProductTriggerModel> userShopProductTrigger;
    std::vector<DataConvertUtil::RewardData> rewards;
    std::vector<DataConvertUtil::RewardData> subRewards;
    std::function<void(int index, int masterId, Billing::ProductPtr product)> onSuccessPurchase;
    // Times bought.
    int count = 0;

    bool IsSet() const;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void SetDisp(const ShopItemBaseCellData& record) override;
  Task<> OnClickInfo();
  Task<> OnClickBuy();

 private:
  Ref<Node> _infoButton;
  std::shared_ptr<Data> _data;
};
using ShopPayItemCellData = ShopPayItemCell::Data;

class ShopPayItemController : public ShopItemBaseController {
  OSTREL_COMPONENT(ShopPayItemController, ShopItemBaseController)

 public:
  void SetData(const DtoVector<DTOShopProduct>& products);
  void SetPremiumPass(const DtoVector<DTOShopProduct>& products);
  void SetSelItems(const DtoVector<DTOShopProduct>& products);
  void SetPremiumPassBuy(int productId);
  Task<> OnClickPremiumPass();
  void OnSuccessPurchase(int index, int masterId, Billing::ProductPtr product);

  // The end of the pass's sale, in the page's form.
  static std::string PremiumPassEndText(DateTime endAt);
  // Stamps the record with its limits and its place in the order.
  static void SetDispSetting(ShopPayItemCellData& record);

 private:
  void RefillGrid(bool isScrollToTop);

  Ref<Node> _grayBg;
  Ref<GridView> _gridView;
  Ref<Node> _premiumPass;
  Ref<Image> _premiumPassImage;
  Ref<BaseRichText> _textLineupDescription;
  Ref<BaseRichText> _textPremiumPassTime;
  Ref<BaseRichText> _textPremiumPassPrice;
  Ref<Node> _premiumPassBuyButton;
  Ref<Node> _premiumPassBoughtCover;
  Ref<Node> _premiumPassEmpty;
  std::vector<std::shared_ptr<ShopPayItemCellData>> payItemDatas;
  DtoPtr<DTOShopProduct> premiumPassProduct;
  DateTime premiumPassEndAt{};
  bool isPremiumPassBuy = false;
};

class ShopPayPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ShopPayPrefabSceneController, BasePrefabSceneController)

 public:
  Task<> OnClickLaw();

 private:
  Task<> OnCreate() override;
  void InitializeTab();
  void BackScene();

  Ref<ShopPayTabController> _tabController;
  std::shared_ptr<ShopPaySceneContext> _context;
};

}  // namespace ostrel
