/*
 * Builds the room requests whose bodies need a fixed word, and folds the answers of the home
 * requests into the shared ServerData stores. The factories fill the body before they hand the
 * request back, so a caller need not know the words that the server expects. Loading the home
 * touches five stores, while each of the three saves merges only the page rows that come back.
 */
#include "data/api/requests/room_requests.h"

#include "data/stores/room_stores.h"

namespace ostrel {

namespace {

// Gives a new request on each call, so one caller's changes never reach another's. Request needs a
// default constructor and a body with a `display` field.
template <class Request>
std::shared_ptr<Request> Displaying(std::string_view display) {
  auto request = std::make_shared<Request>();
  request->requestBody.display = display;
  return request;
}

// The views point at string literals, so they outlive the call. None has no case of its own and
// takes the default, as would a route added to the enum without a case here.
std::string_view PageName(RoomVisitRoute route) {
  switch (route) {
    case RoomVisitRoute::Ranking:
      return "ranking";
    case RoomVisitRoute::Guild:
      return "guild";
    case RoomVisitRoute::Random:
      return "random";
    case RoomVisitRoute::Profile:
      return "profile";
    case RoomVisitRoute::History:
      return "history";
    default:
      return "";
  }
}

}  // namespace

// Answers are merged store by store, so a row type added to the answer stays unseen by the client
// until it gets a line here.
void RoomHomeGetRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userRoom->Merge(answer.user_room);
  ServerData::userRoomPage->Merge(answer.user_room_page);
  ServerData::userRoomBg->Merge(answer.user_room_bg);
  ServerData::userRoomDisplay->Merge(answer.user_room_display);
  ServerData::userRoomItem->Merge(answer.user_room_item);
}

void RoomHomeSaveFormationsRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userRoomPage->Merge(answer.user_room_page);
}

void RoomHomeSaveNameRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userRoomPage->Merge(answer.user_room_page);
}

void RoomHomeSavePublicRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userRoomPage->Merge(answer.user_room_page);
}

std::shared_ptr<RoomHomeLikesRequest> RoomHomeLikesRequest::RoomHomeLikesReceiveRequest() {
  return Displaying<RoomHomeLikesRequest>("receive");
}

std::shared_ptr<RoomHomeLikesRequest> RoomHomeLikesRequest::RoomHomeLikesSendRequest() {
  return Displaying<RoomHomeLikesRequest>("send");
}

std::shared_ptr<RoomVisitListPagesRequest>
RoomVisitListPagesRequest::RoomVisitListPagesGuildRequest() {
  return Displaying<RoomVisitListPagesRequest>("guild");
}

std::shared_ptr<RoomVisitListPagesRequest>
RoomVisitListPagesRequest::RoomVisitListPagesRankingRequest() {
  return Displaying<RoomVisitListPagesRequest>("ranking");
}

std::shared_ptr<RoomVisitListPagesRequest>
RoomVisitListPagesRequest::RoomVisitListPagesRandomRequest() {
  return Displaying<RoomVisitListPagesRequest>("random");
}

std::shared_ptr<RoomVisitLikeRequest> RoomVisitLikeRequest::CreateRoomVisitRequest(
    std::string targetPlayerId, RoomVisitRoute route) {
  auto request = std::make_shared<RoomVisitLikeRequest>();
  // The id was taken by value and is moved on; `targetPlayerId` must not be read after this line.
  request->requestBody.targetPlayerId = std::move(targetPlayerId);
  request->requestBody.page = PageName(route);
  return request;
}

}  // namespace ostrel
