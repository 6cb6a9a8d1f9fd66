// The requests for rooms and visits.
#pragma once

#include <string>

#include "data/api/appli_request.h"
#include "data/api/endpoints/room_endpoints.h"

namespace ostrel {

// How the player came to a visited room.
enum class RoomVisitRoute { None, Ranking, Guild, Random, Profile, History };

// The override is private because only the base calls it, through virtual dispatch, once an answer
// has come.
class RoomHomeGetRequest : public BaseAppliStandardRequest<kRoomHomeGetEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

// One endpoint serves both lists of likes, and `display` in the body picks between them. Take the
// request from a factory: one made directly has no `display` chosen.
class RoomHomeLikesRequest : public BaseAppliStandardRequest<kRoomHomeLikesEndpoint> {
 public:
  static std::shared_ptr<RoomHomeLikesRequest> RoomHomeLikesReceiveRequest();
  static std::shared_ptr<RoomHomeLikesRequest> RoomHomeLikesSendRequest();
};

// Like the name and public saves below, it stores the page rows of the answer, not the values that
// were sent, so the client ends with what the server kept.
class RoomHomeSaveFormationsRequest
    : public BaseAppliStandardRequest<kRoomHomeSaveFormationsEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class RoomHomeSaveNameRequest : public BaseAppliStandardRequest<kRoomHomeSaveNameEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class RoomHomeSavePublicRequest : public BaseAppliStandardRequest<kRoomHomeSavePublicEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

// The three factories differ only in the word they put in `display`: "guild", "ranking" or
// "random".
class RoomVisitListPagesRequest : public BaseAppliStandardRequest<kRoomVisitListPagesEndpoint> {
 public:
  static std::shared_ptr<RoomVisitListPagesRequest> RoomVisitListPagesGuildRequest();
  static std::shared_ptr<RoomVisitListPagesRequest> RoomVisitListPagesRankingRequest();
  static std::shared_ptr<RoomVisitListPagesRequest> RoomVisitListPagesRandomRequest();
};

class RoomVisitPageRequest : public BaseAppliStandardRequest<kRoomVisitPageEndpoint> {};

// Carries the visited player's id and the page that led there, so the route must be known when the
// request is made.
class RoomVisitLikeRequest : public BaseAppliStandardRequest<kRoomVisitLikeEndpoint> {
 public:
  static std::shared_ptr<RoomVisitLikeRequest> CreateRoomVisitRequest(std::string targetPlayerId,
                                                                      RoomVisitRoute route);
};

}  // namespace ostrel
