// Putting up a trade: the choice of the item wanted and of the item given, type by type and with a
// member filter, and the confirmation that sends it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/master/room_tables.h"
#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class SwitchingButton;
class TabController;

struct GuildTradeSelectItemCellData : GridViewItemData {
  DtoPtr<DTORoomItem> roomItem;
  // Every owned copy stands in a room.
  bool isSetting = false;
  // No free copy, and some are on exhibit.
  bool isTrading = false;
  bool isSelect = false;
  std::function<void(int, DtoPtr<DTORoomItem>)> onSelected;
};

class GuildTradeSelectItemCell : public GridCell<GuildTradeSelectItemCellData> {
  OSTREL_COMPONENT(GuildTradeSelectItemCell, GridViewCell)

 public:
  using Data = GuildTradeSelectItemCellData;
  static constexpr char DisableSettingText[] = "設置中";
  static constexpr char DisableExhibitText[] = "出品中";
  static constexpr char NoTradingText[] = "このアイテムは出品できません";

  void OnClickCell();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _roomItemImage;
  Ref<Node> _disableObj;
  Ref<BaseRichText> _disableText;
  Ref<Node> _selectedImage;
  int _nowRoomItemId = -1;
};

class GuildTradeSelectItemPopup : public BasePopup {
  OSTREL_COMPONENT(GuildTradeSelectItemPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtradeselectitempopup_prefab";
  static constexpr char ItemSelectText[] = "アイテムを選んでください";
  enum class SelectType { NONE = 0, RECEIVE = 1, GIVE = 2 };

  void Initialize(int typeId, Rows<UserRoomItemModel> userRoomItems,
                  Rows<UserRoomItemTradingModel> userRoomItemTrading, Callback onSuccess);

  void OnClickReceiveItem();
  void OnClickGiveItem();
  Task<> OnclickFilter();
  void OnClickTab(int index);
  void OnSelectedCell(int index, DtoPtr<DTORoomItem> item);

  void UpdateSelectType();
  Task<> UpdateItemList();
  void UpdateSelectItem(const DtoPtr<DTORoomItem>& item);
  void UpdateFilterButton();
  int GetSelectItemId() const;

  SelectType CurrentSelectType() const { return _selectType; }
  // The records of the grid, in the order shown.
  std::vector<GuildTradeSelectItemCellData> Records() const;

  // The player's rows of one type; null, after telling the player, when the server refused.
  static Task<std::shared_ptr<GuildTradeItemListResponse>> TradeItemListRequest(int typeId);

 private:
  Task<> OnClickPositive() override;
  // The records of the grid for the slot and type shown, from the owned rows held.
  std::vector<GuildTradeSelectItemCellData> MakeRecords();

  Ref<TabController> _tabController;
  Ref<GridView> _gridView;
  Ref<Node> _receiveItemAddIcon;
  Ref<Node> _receiveItemSelectItem;
  Ref<Node> _receiveItemSelectedIcon;
  Ref<BaseAsyncImage> _receiveItemIcon;
  Ref<BaseRichText> _receiveDescription;
  Ref<Node> _giveItemAddIcon;
  Ref<Node> _giveItemSelectItem;
  Ref<Node> _giveItemSelectedIcon;
  Ref<BaseAsyncImage> _giveItemIcon;
  Ref<BaseRichText> _giveDescription;
  Ref<SwitchingButton> _filterButton;
  Ref<Node> _emptyText;

  Callback _onSuccess;
  DtoVector<DTORoomItemType> _roomItemTypes;
  DtoVector<DTORoomItem> _allRoomItems;
  std::map<int, Rows<UserRoomItemModel>> _userRoomItemsMap;
  // The types whose owned rows have been asked for and not yet answered.
  std::set<int> _requestingTypes;
  Rows<UserRoomItemTradingModel> _tradingRoomItems;
  SelectType _selectType = SelectType::RECEIVE;
  int _currentTabIndex = 0;
  int _currentType = 0;
  DtoPtr<DTORoomItem> _selectReceiveItem;
  DtoPtr<DTORoomItem> _selectGiveItem;
  int _nowReceiveItemId = -1;
  int _nowGiveItemId = -1;
  std::optional<FilterInfo> _filterInfo;
};

class GuildTradeExecConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GuildTradeExecConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/popup/guildtradeexecconfirmpopup_prefab";
  static constexpr char TradeExecText[] = "出品しました";

  void Initialize(DtoPtr<DTORoomItem> receiveItem, DtoPtr<DTORoomItem> giveItem,
                  Callback onSuccess);
  Task<> ExecTrade();
  // The answer's body when the server took the trade, else null.
  static Task<std::shared_ptr<GuildTradeExecResponse>> ExecTradeRequest(int receiveItemId,
                                                                        int giveItemId);

 private:
  Task<> OnClickPositive() override;

  Ref<BaseAsyncImage> _receiveItem;
  Ref<BaseAsyncImage> _giveItem;
  Callback _onSuccess;
  DtoPtr<DTORoomItem> _selectReceiveItem;
  DtoPtr<DTORoomItem> _selectGiveItem;
};

}  // namespace ostrel
