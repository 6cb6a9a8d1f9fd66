/*
 * Lists the players on either side of the likes, with a tab for those sent and one for those
 * received. Each tab is filled by its own request, the second sent once the first is answered, and
 * the getters pick the lists by tab index. Above them stands a total that comes from the player's
 * own room row, not from the length of a list.
 */
#include "room/top/room_top_like_history_popup.h"

#include <algorithm>

#include "data/stores/room_stores.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// A player met in several likes is listed each time.
Rows<UserModel> UsersOf(const RoomHomeLikesResponse& answer, bool byOwner) {
  // The result follows the order of the likes, not that of user_info. Likes naming players 5, 8
  // and 5 give three entries, while the page and room rows are kept as answered, so places in the
  // three lists need not match.
  Rows<UserModel> users;
  for (const auto& like : answer.user_room_page_like) {
    // A like row carries two player ids, and the flag picks which one is looked up.
    const std::string& id = byOwner ? like->playerId : like->likedPlayerId;
    const auto user = std::ranges::find_if(
        answer.user_info, [&](const auto& model) { return model->playerId == id; });
    // A like whose player is not in the answer is dropped, so no null gets into the list.
    if (user != answer.user_info.end()) users.push_back(*user);
  }
  return users;
}

}  // namespace

OSTREL_REGISTER(RoomTopLikeHistoryPopup, _likeCountTagText, _likeCountCountText);

Task<> RoomTopLikeHistoryPopup::OnCreate() {
  co_await BaseRoomUserListPopup::OnCreate();
  const auto sendRequest = RoomHomeLikesRequest::RoomHomeLikesSendRequest();
  // A null answer leaves this tab empty and does not stop the request for the other.
  if (const auto sent = co_await sendRequest->Post()) {
    _sendUserModelList = UsersOf(*sent, true);
    _sendRoomPageInfoList = ToRoomPages(sent->user_room_page);
    _sendUserRoomModelList = sent->user_room;
  }
  const auto receiveRequest = RoomHomeLikesRequest::RoomHomeLikesReceiveRequest();
  if (const auto received = co_await receiveRequest->Post()) {
    _receivedUserModelList = UsersOf(*received, false);
    _receivedRoomPageInfoList = ToRoomPages(received->user_room_page);
    _receivedUserRoomModelList = received->user_room;
  }
}

std::vector<std::string> RoomTopLikeHistoryPopup::GetTabNameList() const {
  return {"いいね送信", "いいね受信"};
}

Rows<UserModel> RoomTopLikeHistoryPopup::GetUserModelList(int tabIndex) const {
  if (tabIndex == 0) return _sendUserModelList;
  if (tabIndex == 1) return _receivedUserModelList;
  return {};
}

RoomPageRows RoomTopLikeHistoryPopup::GetRoomPageInfoList(int tabIndex) const {
  if (tabIndex == 0) return _sendRoomPageInfoList;
  if (tabIndex == 1) return _receivedRoomPageInfoList;
  return {};
}

Rows<UserRoomModel> RoomTopLikeHistoryPopup::GetUserRoomModelList(int tabIndex) const {
  if (tabIndex == 0) return _sendUserRoomModelList;
  if (tabIndex == 1) return _receivedUserRoomModelList;
  return {};
}

void RoomTopLikeHistoryPopup::UpdateUi() {
  const auto room = ServerData::userRoom->GetSelfUserRoomModel();
  if (currentTabIndex() == 0) {
    _likeCountTagText->SetText("いいね実行数");
    // Without a room row for the player the total reads 0.
    _likeCountCountText->SetText(room ? room->sendLikeCount : 0);
  } else if (currentTabIndex() == 1) {
    _likeCountTagText->SetText("いいね獲得数");
    _likeCountCountText->SetText(room ? room->receiveLikeCount : 0);
  }
}

}  // namespace ostrel
