/*
 * Finds the player's own room, counts room items and keeps the room pages. Update turns the
 * server's page models into RoomPageInfo rows, stores them by page index and then announces them;
 * the two counting methods walk those stored pages afresh on each call.
 */
#include "data/stores/room_stores.h"

#include "data/stores/user_info.h"

namespace ostrel {

Row<UserRoomModel> UserRoom::GetSelfUserRoomModel() {
  return FirstWhere([](const auto& room) { return ServerData::userInfo->IsSelf(room.playerId); });
}

int UserRoomItem::GetNumberByMasterId(int masterId) {
  const auto item = GetByMasterId(masterId);
  return item ? item->number : 0;
}

void UserRoomPage::Update(const Rows<UserRoomPageModel>& list, bool clear) {
  if (clear) _roomPageInfoMap.Clear();
  Rows<RoomPageInfo> pages;
  for (const auto& model : list) {
    // The store is the player's own room; an answer about others may carry their pages too.
    if (!model->playerId.empty() && ServerData::userInfo->user &&
        !ServerData::userInfo->IsSelf(model->playerId)) {
      // Only a page that names another player while userInfo->user is set gets skipped. A page
      // without a playerId, or one that comes before the user is known, is kept.
      continue;
    }
    pages.push_back(MakeRow(RoomPageInfo(*model)));
    // A page index already stored keeps its place in the order and gets the new contents.
    _roomPageInfoMap[model->pageIndex] = pages.back();
  }
  // Sent after the map has changed, even if no page was kept.
  ServerObverver::UserRoomPage::UpdateSubject.Emit(pages);
}

std::map<int, int> UserRoomPage::GetArrangedRoomItemMap() const {
  std::map<int, int> counts;
  for (const auto& page : _roomPageInfoMap.Values()) {
    // A new id starts at 0, so item 7 placed twice on one page and once on another gives 3. Items
    // placed nowhere have no entry.
    for (const auto& item : page->formationInfo.roomItems) ++counts[item.roomItemId];
  }
  return counts;
}

std::map<int, int> UserRoomPage::GetArrangeBromideMap() const {
  std::map<int, int> counts;
  for (const auto& page : _roomPageInfoMap.Values()) {
    for (const auto& bromide : page->formationInfo.bromides) ++counts[bromide.cardId];
  }
  return counts;
}

}  // namespace ostrel
