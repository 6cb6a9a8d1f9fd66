/*
 * Shows the circle's trades as grid rows under three tabs and asks the server for them again when
 * a tab is chosen or an action on a row succeeds. After an accepted request, TradeListRequest
 * takes the trades and offers from the store, UpdateTradeList pairs them, and AddTradeItem drops
 * or appends the rows. The ALL/YOUR switch and the filter work on the lists already held.
 * _currentTabIndex has to be set before a request or a redraw, since both read it through
 * CurrentTab, while _shownTabIndex remembers the tab a refusal goes back to.
 */
#include "circle/trade/guild_trade_page.h"

#include <algorithm>
#include <set>

#include "circle/facade/guild_requests.h"
#include "circle/trade/guild_trade_cell.h"
#include "circle/trade/guild_trade_select_item_popup.h"
#include "data/api/requests/guild_trade_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/room_tables.h"
#include "data/rules/guild_lists.h"
#include "data/stores/guild_stores.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/button/tab_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildTradePrefabsSceneController, _tabController, _buttonParent, _filterButton,
                _switchingButton, _gridView, _discriptionText, OnClickSwitching, OnclickFilter,
                OnClickExhibit);

namespace {

constexpr char kLimitTimeFormat[] = "あと{0}";
constexpr char kFilterTitle[] = "絞り込み";

// The trades of the circle, whatever tab the page opens on.
class GuildTradeTask : public SceneTask<GuildTradeSceneContext> {
  Task<> Run() override { co_await GuildUtil::TradeListAllRequest(); }
};

// Worked out when the rows are built, so the string in a record stays as it is until the next
// UpdateTradeList.
std::string LimitTimeText(const std::string& limitAt) {
  return Format(kLimitTimeFormat, AppliDateTimeUtil::RemainingTimeStr(
                                      AppliDateTimeUtil::StringToDateTime(limitAt), "", 3650));
}

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// OnCreate sends no request of its own for the REQUEST tab and draws what the store holds, which
// is why the list is asked for here.
void GuildTradeScheduler::Init() {
  AddTask<GuildTradeTask>();
}

Task<> GuildTradePrefabsSceneController::OnCreate() {
  if (const auto context = GetSceneContext<GuildTradeSceneContext>()) {
    // The enum value doubles as the tab's index, and CurrentTab casts it back, so the order of the
    // tabs has to match GuildTradeTabType.
    _currentTabIndex = static_cast<int>(context->tabType);
  }
  // Taken before any request, so that a page opened on a refused tab still has lists to draw.
  _guildTrads = ServerData::userGuildTrade->Trades();
  _guildTradeOffers = ServerData::userGuildTrade->TradeOffers();
  _tabController->Initialize({.initIndex = _currentTabIndex,
                              .onClickTab = Bind(this, [this](int index) { OnClickTab(index); })});
  _gridView->SetPrefabCellSize();
  UpdateFilterButton();
  UpdateSwitchButton();
  if (CurrentTab() == TabType::REQUEST) {
    // This path bypasses TradeListRequest, which otherwise records the shown tab; a tab change
    // refused later returns to this index.
    _shownTabIndex = _currentTabIndex;
    UpdateTradeList(true);
  } else {
    co_await TradeListRequest(true);
  }
}

void GuildTradePrefabsSceneController::ShowTab(int index) {
  // Set before the controller is told, so that an OnClickTab for the same index would return at
  // once instead of sending a request.
  _currentTabIndex = index;
  _tabController->SetSelected(index);
  UpdateSwitchButton();
}

Task<> GuildTradePrefabsSceneController::OnClickTab(int index) {
  if (index == _currentTabIndex) co_return;
  // Changed before the request because TradeListRequest chooses the endpoint by it; a refusal puts
  // the old index back through ShowTab.
  _currentTabIndex = index;
  co_await TradeListRequest(true);
  // Comes after the wait, when a refusal may already have moved the page back to another tab.
  UpdateSwitchButton();
}

void GuildTradePrefabsSceneController::OnClickSwitching() {
  _switchType = _switchType == SwitchType::ALL ? SwitchType::YOUR : SwitchType::ALL;
  UpdateTradeList(false);
  UpdateSwitchButton();
}

Task<> GuildTradePrefabsSceneController::OnclickFilter() {
  co_await AppliUiPopupManager::ShowFilterPopup(
      {FilterCategory::ROOM_ITEM_TYPE, FilterCategory::MAIN_MEMBER},
      Bind(this, &GuildTradePrefabsSceneController::SetFilterInfo), _filterInfo, kFilterTitle);
}

// Stores the filter first, since both the button's state and the rows are derived from
// _filterInfo.
void GuildTradePrefabsSceneController::SetFilterInfo(FilterInfo filterInfo) {
  _filterInfo = std::move(filterInfo);
  UpdateFilterButton();
  UpdateTradeList(false);
}

// Opens the popup on the first tradable type, with that type's rows already fetched, so a refused
// request opens nothing. The popup starts at tab 0 and builds its tabs from the same table with
// the same isTrade test, so tab and type agree: with types 3 (not tradable), 4 and 5, typeId is 4
// and the popup's tabs are 4 and 5.
Task<> GuildTradePrefabsSceneController::OnClickExhibit() {
  int typeId = 0;
  for (const auto& type : MasterDataAccessor::roomItemType.All()) {
    if (type->isTrade == 1) {
      typeId = type->id;
      break;
    }
  }
  // Still 0 when no type is tradable.
  if (typeId == 0) co_return;
  const auto answer = co_await GuildTradeSelectItemPopup::TradeItemListRequest(typeId);
  if (!answer) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<GuildTradeSelectItemPopup>(
      GuildTradeSelectItemPopup::kPrefab);
  if (!popup) co_return;
  popup->Initialize(typeId, answer->user_room_item, answer->user_room_item_trading,
                    Bind(this, [this] { OnSuccessExhibit(); }));
}

// Only the latest request draws, and only with lists that the server gave. A refusal tells its
// message and leaves the page on the tab whose rows it shows; a page that opened on a refused tab
// shows the trades on exhibit that it came with.
Task<> GuildTradePrefabsSceneController::TradeListRequest(bool isScrollTop) {
  // Each call takes a new number and compares it after the wait. If APPLY is tapped (ticket 1) and
  // then APPROVAL_PENDING (ticket 2), the answer for APPLY finds 1 against 2 and leaves the page
  // alone, whichever arrives first.
  const int ticket = ++_listTicket;
  bool isTaken = false;
  // An index outside the three values matches no case and is handled like a refusal.
  switch (CurrentTab()) {
    case TabType::REQUEST:
      isTaken = co_await GuildUtil::PostChecked<GuildTradeListAllRequest>() != nullptr;
      break;
    case TabType::APPLY:
      isTaken = co_await GuildUtil::PostChecked<GuildTradeListOwnRequest>({.display = "offer"}) !=
                nullptr;
      break;
    case TabType::APPROVAL_PENDING:
      isTaken = co_await GuildUtil::PostChecked<GuildTradeListOwnRequest>({.display = "approve"}) !=
                nullptr;
      break;
  }
  if (ticket != _listTicket) co_return;
  if (!isTaken) {
    // The rows on screen still belong to this tab, so moving the selection back is enough and
    // nothing is redrawn.
    if (_shownTabIndex >= 0) co_return ShowTab(_shownTabIndex);
    // Nothing has been drawn yet, so control goes on to the drawing below with the lists taken in
    // OnCreate.
    ShowTab(static_cast<int>(TabType::REQUEST));
  } else {
    _guildTrads = ServerData::userGuildTrade->Trades();
    _guildTradeOffers = ServerData::userGuildTrade->TradeOffers();
  }
  _shownTabIndex = _currentTabIndex;
  UpdateTradeList(isScrollTop);
}

// Rebuilds all rows from the held lists. A trade gives one candidate row per offer, or a single
// row without an offer: with trades A and B and two offers on A, AddTradeItem is called for A
// twice and for B once. On the REQUEST tab both A rows are dropped and B becomes row 0.
void GuildTradePrefabsSceneController::UpdateTradeList(bool isScrollTop) {
  _gridView->itemList.clear();
  const bool isSelectSelf = CurrentTab() == TabType::REQUEST && _switchType == SwitchType::YOUR;
  const auto& user = ServerData::userInfo->user;
  const std::string selfPlayerId = user ? user->playerId : "";
  int index = 0;
  std::set<std::string> offeredIds;
  for (const auto& offer : _guildTradeOffers) offeredIds.insert(offer->guildTradeId);
  for (const auto& trade : _guildTrads) {
    const std::string limitTime = LimitTimeText(trade->limitAt);
    if (offeredIds.contains(trade->id)) {
      for (const auto& offer : _guildTradeOffers) {
        if (offer->guildTradeId == trade->id) {
          AddTradeItem(index, isSelectSelf, selfPlayerId, trade, offer, limitTime);
        }
      }
    } else {
      AddTradeItem(index, isSelectSelf, selfPlayerId, trade, nullptr, limitTime);
    }
  }
  _gridView->RefreshView();
  _gridView->UpdateData();
  if (isScrollTop) _gridView->ScrollToTop();
  // AddTradeItem raises index just for rows it keeps, so 0 means an empty grid even when the lists
  // held trades that were dropped.
  _discriptionText->SetActive(index == 0);
  switch (CurrentTab()) {
    case TabType::REQUEST:
      _discriptionText->SetText(NoRequestList);
      break;
    case TabType::APPLY:
      _discriptionText->SetText(NoApplyList);
      break;
    case TabType::APPROVAL_PENDING:
      _discriptionText->SetText(NoApprovalPendingList);
      break;
  }
}

// Fills a record and then decides whether it is shown; a record dropped by one of the returns
// leaves index and the grid untouched. offer is null for a trade without offers.
void GuildTradePrefabsSceneController::AddTradeItem(int& index, bool isSelectSelf,
                                                    const std::string& selfPlayerId,
                                                    const Row<GuildTradeModel>& trade,
                                                    const Row<GuildTradeOfferModel>& offer,
                                                    const std::string& limitTime) {
  auto record = std::make_shared<GuildTradeCell::Data>();
  record->tradeInfo = trade;
  record->offerInfo = offer;
  record->tradeId = trade->id;
  record->isSelf = trade->requestPlayerId == selfPlayerId;
  record->isOffer = offer != nullptr;
  // The player's own trade with an offer on it is one the player has to decide; an offer on
  // someone else's trade sets isOffer alone.
  record->isApprovalPending = record->isSelf && record->isOffer;
  record->isTradeEnable = GuildUtil::IsTradeExec(trade->receiveItemId);
  record->limitTime = limitTime;
  record->onSuccessTrade = Bind(this, [this](int i) { OnSuccessTrade(i); });
  record->onSuccessExecCancel = Bind(this, [this](int i) { OnSuccessExecCancel(i); });
  record->onSuccessOfferCancel = Bind(this, [this](int i) { OnSuccessOfferCancel(i); });
  record->onSuccessApprove = Bind(this, [this](int i) { OnSuccessApprove(i); });
  record->onSuccessRejection = Bind(this, [this](int i) { OnSuccessRejection(i); });
  // A trade that has an offer in the list belongs to the other tabs.
  if (record->isOffer && CurrentTab() == TabType::REQUEST) return;
  if (isSelectSelf && !record->isSelf) return;
  if (isSelectSelf && record->isApprovalPending) return;
  if (IsFilteredOut(trade->giveItemId)) return;
  // Advanced after the drop tests, which keeps a record's index equal to its position in itemList.
  record->index = index++;
  _gridView->itemList.push_back(std::move(record));
}

// Judges a trade by the item it gives, not by the one it wants. An item missing from the master
// table is hidden while a filter is on, and the others must match in both categories: with type 2
// and member 5 selected, an item of type 2 and member 7 is left out.
bool GuildTradePrefabsSceneController::IsFilteredOut(int giveItemId) const {
  if (!_filterInfo || !_filterInfo->IsFiltered()) return false;
  const auto item = MasterDataAccessor::roomItem.Find(giveItemId);
  if (!item) return true;
  return !Contains(_filterInfo->GetSelectedIdList(FilterCategory::ROOM_ITEM_TYPE), item->type) ||
         !Contains(_filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER), item->memberId);
}

int GuildTradePrefabsSceneController::RowCount() const {
  return static_cast<int>(_gridView->itemList.size());
}

// A trade with several offers has a row for each, so its id can appear more than once.
std::vector<std::string> GuildTradePrefabsSceneController::RowTradeIds() const {
  std::vector<std::string> ids;
  for (const auto& item : _gridView->itemList) {
    // The cast relies on AddTradeItem putting nothing but GuildTradeCell::Data into the list.
    ids.push_back(static_cast<const GuildTradeCell::Data&>(*item).tradeId);
  }
  return ids;
}

void GuildTradePrefabsSceneController::UpdateFilterButton() {
  _filterButton->SetFilterState(IsFiltered(_filterInfo));
}

// The switch applies to the REQUEST tab alone and is hidden elsewhere, but _switchType keeps its
// value, so the choice is still in force on return.
void GuildTradePrefabsSceneController::UpdateSwitchButton() {
  _buttonParent->SetActive(CurrentTab() == TabType::REQUEST);
  _switchingButton->SetCurrentValue(_switchType == SwitchType::YOUR ? "あなた" : "ALL");
}

// The other tabs need no reload: going back to REQUEST sends a request through OnClickTab anyway.
Task<> GuildTradePrefabsSceneController::OnSuccessExhibit() {
  if (CurrentTab() == TabType::REQUEST) co_await TradeListRequest(false);
}

// Fetches the current tab's list again rather than editing the row acted on, which is why the
// handlers below ignore the index they are given. The list is not sent to the top.
Task<> GuildTradePrefabsSceneController::ReloadAfterAction() {
  co_await TradeListRequest(false);
  UpdateSwitchButton();
}

Task<> GuildTradePrefabsSceneController::OnSuccessTrade(int) {
  co_await ReloadAfterAction();
}

Task<> GuildTradePrefabsSceneController::OnSuccessOfferCancel(int) {
  co_await ReloadAfterAction();
}

Task<> GuildTradePrefabsSceneController::OnSuccessExecCancel(int) {
  co_await ReloadAfterAction();
}

Task<> GuildTradePrefabsSceneController::OnSuccessApprove(int) {
  co_await ReloadAfterAction();
}

Task<> GuildTradePrefabsSceneController::OnSuccessRejection(int) {
  co_await ReloadAfterAction();
}

}  // namespace ostrel
