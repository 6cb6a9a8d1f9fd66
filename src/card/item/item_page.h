// What the player holds apart from cards, on two tabs: items, recovery items and tickets, and the
// items that grow cards. The selected entry is described beside the grid, with its use or sale and
// its routes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/common/reward_type.h"
#include "engine/text/date_format.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseRichText;
class BaseRichTextButton;
class IconUnitComponent;
class SelectionInputNumberUnit;
class TabController;
struct ItemSceneContext;

// Besides filling a grid cell, this is what GetCurrentSelectedItemData hands back, so the name,
// text and sale price beside the grid can come from the same entry as the cell.
struct ItemListUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  RewardType rewardType{};
  int masterId = 0;
  int count = 0;
  // Empty for an entry without a time limit, so test it before formatting with EXPIRE_AT_FORMAT.
  std::optional<DateTime> expireAt;
  bool isSelected = false;
  std::string name;
  std::string description;
  // Coins paid for one.
  int sell = 0;
  // GenerateItemListMap can be called without a handler, so this may be empty. Calling an empty
  // std::function throws std::bad_function_call.
  std::function<void(int)> onClick;
};

class ItemListUnit : public GridViewCell {
  OSTREL_COMPONENT(ItemListUnit, GridViewCell)

 public:
  using Data = ItemListUnitData;

  // The item arrives under its base type while _data holds the full ItemListUnitData, so this cell
  // suits grids filled with that type.
  void UpdateContent(const std::shared_ptr<CellItemData>& item) override;
  void OnClick();

 private:
  Ref<IconUnitComponent> _iconUnit;
  Ref<Node> _selectedFrame;
  std::shared_ptr<Data> _data;
};

class ItemPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ItemPrefabSceneController, BasePrefabSceneController)

 public:
  // The numbers tie the int tab indexes to the keys of _itemListMap: _currentTabIndex starts at 0,
  // which casts to Item.
  enum class TabType { Item = 0, Growth = 1 };

  // Case matters here: MM is the month and mm the minute. The text has no year.
  static constexpr char EXPIRE_AT_FORMAT[] = "使用期限：MM月dd日 HH:mm";

  // The lists of both tabs, from the stores; each tab numbers its own entries from 0.
  static std::map<TabType, std::vector<ItemListUnitData>> GenerateItemListMap(
      std::function<void(int)> onClick = {});

  // The exchange shop and its tab that take this; zeros for none.
  static std::pair<int, int> GetTargetShopCommon(RewardType rewardType, int masterId);

  void OnClickTab(int index);
  void OnClickItemListUnit(int index);
  Task<> OnClickRouteButton();
  void OnClickSellOrUseButton();

 private:
  Task<> OnCreate() override;
  void OnStoreChanged();
  // The entry is returned by value, so changing the result leaves the stored list as it was.
  std::optional<ItemListUnitData> GetCurrentSelectedItemData() const;
  void UpdateTab();
  void UpdateList();
  void SelectItem(int index);
  void UpdateItemDetail();
  Task<> ShowSellPopup(int itemId);
  // Unlike GetCurrentSelectedItemData this gives a reference, so an edit such as setting
  // isSelected reaches the list itself.
  std::vector<ItemListUnitData>& CurrentList();

  Ref<TabController> _tabController;
  Ref<Node> _detailRoot;
  Ref<BaseRichText> _textName;
  Ref<IconUnitComponent> _detailIcon;
  Ref<BaseRichText> _textCount;
  Ref<BaseRichText> _textDescription;
  Ref<BaseRichText> _textTerm;
  Ref<BaseRichTextButton> _sellOrUseButton;
  Ref<Node> _noSelectedNotice;
  Ref<GridView> _gridView;
  Ref<Node> _noItemNotice;

  // None while the button is hidden.
  std::function<void()> _sellOrUseButtonAction;
  std::map<TabType, std::vector<ItemListUnitData>> _itemListMap;
  int _currentTabIndex = 0;
  // Counts within one tab's list, so 2 means a different entry on the other tab. It is 0 even
  // while the list is empty, so compare it with the list's size before indexing.
  int _currentSelectedIndex = 0;
  std::shared_ptr<ItemSceneContext> _context;
};

class ItemSellPopup : public BasePopup {
  OSTREL_COMPONENT(ItemSellPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/item/popup/itemsellpopup_prefab";

  // Carries the id alone; the held count and the price have to be looked up from it.
  struct Data {
    int itemId = 0;
  };

  void SetData(Data data);

 private:
  Task<> OnClickPositive() override;
  void OnChangeNumber(int number);

  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textCount;
  Ref<SelectionInputNumberUnit> _selectionInputNumberUnit;
  Ref<BaseRichText> _textPrice;
  Data _data;
  bool _isSending = false;
};

class ItemSellResultPopup : public BasePopup {
  OSTREL_COMPONENT(ItemSellResultPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/item/popup/itemsellresultpopup_prefab";

  // The counts before the sale have to be noted ahead of it. Selling 3 of 10 at 50 coins each with
  // 1000 coins in hand gives 10 and 7, then 1000 and 1150.
  struct Data {
    int itemId = 0;
    int itemCountBefore = 0;
    int itemCountAfter = 0;
    int coinCountBefore = 0;
    int coinCountAfter = 0;
    bool toPresentBox = false;
  };

  void SetData(Data data);

 private:
  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textItemBefore;
  Ref<BaseRichText> _textItemAfter;
  Ref<BaseRichText> _textCoinBefore;
  Ref<BaseRichText> _textCoinAfter;
  Ref<Node> _coinUpMark;
  Ref<Node> _presentBoxNotice;
};

}  // namespace ostrel
