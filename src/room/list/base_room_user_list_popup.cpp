/*
 * Fills a tabbed list of players' rooms and the cells that show them. SetData starts the
 * thumbnails for the pages of all tabs at once, then shows the first tab; a tab change only
 * rebuilds the rows. Each row carries what its cell needs, including the controller that draws the
 * thumbnails, and the cell waits for its own picture by server id.
 */
#include "room/list/base_room_user_list_popup.h"

#include <algorithm>

#include "data/api/models/card_models.h"
#include "data/rules/user_util.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/raw_image.h"
#include "room/display/room_display_controller.h"
#include "room/room_schedulers.h"
#include "shell/destinations.h"
#include "widgets/button/tab_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Gives the first row of that player, or null if there is none, so callers have to check the
// result.
template <class Row, class Rows>
Row FirstOf(const Rows& rows, const std::string& playerId) {
  const auto found =
      std::ranges::find_if(rows, [&](const auto& row) { return row->playerId == playerId; });
  return found == rows.end() ? nullptr : *found;
}

constexpr int kRankedRows = 3;

}  // namespace

OSTREL_REGISTER(BaseRoomUserListPopup, _tabController, _scrollRectView, _noListItemObj);
OSTREL_REGISTER(RoomUserListUnit, _cardSUnit, _thumbnailImage, _thumbnailLoading, _nameText,
                _likeCountText, _rankText, _rankRoot, _rankIconList, OnClickProfileButton,
                OnClickVisitButton);

RoomPageRows ToRoomPages(const Rows<UserRoomPageModel>& models) {
  RoomPageRows pages;
  for (const auto& model : models)
    pages.push_back(std::make_shared<RoomInfoUtil::RoomPageInfo>(*model));
  return pages;
}

void BaseRoomUserListPopup::SetData(Data data) {
  _data = std::move(data);
  const auto tabs = GetTabNameList();
  RoomPageRows pages;
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    const auto tab = GetRoomPageInfoList(i);
    pages.insert(pages.end(), tab.begin(), tab.end());
  }
  // Must come before the list is filled: a cell that asks for its thumbnail while no run is going
  // on gets none.
  if (_data.roomDisplayControllerForScreenshot) {
    _data.roomDisplayControllerForScreenshot->LoadScreenShots(std::move(pages));
  }
  _currentTabIndex = 0;
  _tabController->Initialize(
      {.tabButtonNameList = tabs, .initIndex = 0, .onClickTab = Bind(this, &Self::OnClickTab)});
  // The first tab is shown by these two calls, the same ones that OnClickTab makes.
  UpdateUi();
  UpdateScrollRectView();
}

void BaseRoomUserListPopup::OnClickTab(int index) {
  _currentTabIndex = index;
  UpdateUi();
  UpdateScrollRectView();
}

void BaseRoomUserListPopup::UpdateScrollRectView() {
  const int tab = _currentTabIndex;
  const auto users = GetUserModelList(tab);
  const auto pages = GetRoomPageInfoList(tab);
  const auto rooms = GetUserRoomModelList(tab);
  const bool showRank = IsShowRank(tab);
  const RoomVisitRoute route = GetRoomVisitRoute(tab);
  // Decided by the tab's users, before the limit is applied and before users without a page are
  // left out.
  _noListItemObj->SetActive(users.empty());
  int count = static_cast<int>(users.size());
  // A limit of zero or less means that the list is not cut.
  if (const int max = GetListMaxCount(tab); max > 0) count = std::min(count, max);

  std::vector<RoomUserListUnitData> rows;
  for (int i = 0; i < count; ++i) {
    const auto& user = users[static_cast<std::size_t>(i)];
    const auto page =
        FirstOf<std::shared_ptr<const RoomInfoUtil::RoomPageInfo>>(pages, user->playerId);
    // A user without a room page has no thumbnail or name to show and gets no row. A missing room
    // model only makes the like count 0.
    if (!page) continue;
    const auto room = FirstOf<Row<UserRoomModel>>(rooms, user->playerId);
    const auto cards = UserUtil::GetUserProfileCards(user->profileCards);
    RoomUserListUnitData row;
    row.serverId = page->serverId;
    row.playerId = page->playerId;
    row.cardId = cards[0].cardId;
    row.cardExceed = cards[0].exceed;
    row.roomDisplayControllerForScreenshot = _data.roomDisplayControllerForScreenshot;
    row.name = page->name;
    row.likeCount = room ? room->receiveLikeCount : 0;
    // Counted by the place among the users, not among the rows: if the second user has no page,
    // the rows show ranks 1 and 3. Zero means that no rank is shown.
    row.rank = showRank && i < kRankedRows ? i + 1 : 0;
    row.roomVisitRoute = route;
    rows.push_back(std::move(row));
  }
  _scrollRectView->SetItems(std::move(rows));
  _scrollRectView->ScrollToTop();
}

void RoomUserListUnit::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (!_data) return;
  const auto& data = *_data;
  auto card = std::make_shared<UserCardModel>();
  card->cardId = data.cardId;
  card->exceed = data.cardExceed;
  card->selectedExceed = data.cardExceed;
  _cardSUnit->SetData({.userCardModel = card});
  // The cell is reused for other rows, so the wait for the previous row's picture is ended here.
  // Without that, a late picture could land on the wrong player.
  const CancellationToken token = _cts.Renew({DestroyToken()});
  _thumbnailLoading->Load(UpdateThumbnail(token), token);
  _nameText->SetText(data.name);
  _likeCountText->SetText(data.likeCount);
  // There has to be an icon for the rank. The test also rules out 0, which stands for unranked.
  const bool isRanked = data.rank >= 1 && data.rank <= static_cast<int>(_rankIconList.size());
  _rankRoot->SetActive(isRanked);
  if (isRanked) {
    _rankText->SetFormatText("{0}位", data.rank);
    for (std::size_t i = 0; i < _rankIconList.size(); ++i) {
      // Ranks count from 1 and icons from 0, so rank 2 lights icon 1 and turns the others off.
      _rankIconList[i]->SetActive(static_cast<int>(i) + 1 == data.rank);
    }
  }
}

Task<> RoomUserListUnit::UpdateThumbnail(CancellationToken ct) {
  const auto display = _data->roomDisplayControllerForScreenshot;
  if (!display) {
    // Clears the picture that the cell's previous row may have left.
    _thumbnailImage->SetTexture(nullptr);
    co_return;
  }
  co_await display->ShowScreenshot(_data->serverId, _thumbnailImage, ct);
}

// In place of the room, which is built anew on the way back.
void RoomUserListUnit::OnClickProfileButton() {
  if (_data) Destination::PlayerProfile(_data->playerId, PageOpening::Replace);
}

void RoomUserListUnit::OnClickVisitButton() {
  // The route comes from the tab that the row was built for, so the visit knows which list it was
  // opened from.
  if (_data) OpenRoomVisit(_data->playerId, _data->roomVisitRoute);
}

}  // namespace ostrel
