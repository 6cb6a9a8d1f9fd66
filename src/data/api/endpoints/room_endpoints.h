// The endpoints for rooms and visits: paths, bodies and answers.
#pragma once

#include <string>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

using RoomHomeGetPost = BaseAppliPostBody;
// Covers a player's own room and visits to other players' rooms. The home requests save or list
// the player's own pages by number, while the visit requests name another player by
// targetPlayerId. Most answers bring back page rows, so that a caller can replace the ones it
// holds instead of loading the room again. The usual path of a visit is to list pages, open one
// player's room, then like a page there.
struct RoomHomeGetResponse : BaseAppliResponse {
  Rows<UserRoomModel> user_room;
  Rows<UserRoomPageModel> user_room_page;
  Rows<UserRoomBgModel> user_room_bg;
  Rows<UserRoomDisplayModel> user_room_display;
  OSTREL_DERIVED_FIELDS(RoomHomeGetResponse, BaseAppliResponse, user_room, user_room_page,
                        user_room_bg, user_room_display)
};
inline constexpr Endpoint<RoomHomeGetPost, RoomHomeGetResponse> kRoomHomeGetEndpoint{
    "room/home/get"};

struct RoomHomeLikesPost : BaseAppliPostBody {
  std::string display;
  OSTREL_DERIVED_FIELDS(RoomHomeLikesPost, BaseAppliPostBody, display)
};
// The lists come side by side, and nothing here promises equal lengths or the same order, so don't
// pair a room with its user or card by index.
struct RoomHomeLikesResponse : BaseAppliResponse {
  Rows<UserRoomModel> user_room;
  Rows<UserRoomPageLikeModel> user_room_page_like;
  Rows<UserRoomPageModel> user_room_page;
  Rows<UserModel> user_info;
  Rows<UserCardModel> room_user_card;
  OSTREL_DERIVED_FIELDS(RoomHomeLikesResponse, BaseAppliResponse, user_room, user_room_page_like,
                        user_room_page, user_info, room_user_card)
};
inline constexpr Endpoint<RoomHomeLikesPost, RoomHomeLikesResponse> kRoomHomeLikesEndpoint{
    "room/home/likes"};

struct RoomHomeSaveFormationsPost : BaseAppliPostBody {
  int pageIndex = 0;
  // The arrangement travels as one text inside the body, so the caller has to build that text
  // first; this type doesn't check its format.
  std::string formations;
  OSTREL_DERIVED_FIELDS(RoomHomeSaveFormationsPost, BaseAppliPostBody, pageIndex, formations)
};
struct RoomHomeSaveFormationsResponse : BaseAppliResponse {
  Rows<UserRoomPageModel> user_room_page;
  OSTREL_DERIVED_FIELDS(RoomHomeSaveFormationsResponse, BaseAppliResponse, user_room_page)
};
inline constexpr Endpoint<RoomHomeSaveFormationsPost, RoomHomeSaveFormationsResponse>
    kRoomHomeSaveFormationsEndpoint{"room/home/save_formations"};

struct RoomHomeSaveNamePost : BaseAppliPostBody {
  int pageIndex = 0;
  std::string name;
  OSTREL_DERIVED_FIELDS(RoomHomeSaveNamePost, BaseAppliPostBody, pageIndex, name)
};
// The answer holds page rows rather than the bare name, so the renamed page can be merged by its
// id.
struct RoomHomeSaveNameResponse : BaseAppliResponse {
  Rows<UserRoomPageModel> user_room_page;
  OSTREL_DERIVED_FIELDS(RoomHomeSaveNameResponse, BaseAppliResponse, user_room_page)
};
inline constexpr Endpoint<RoomHomeSaveNamePost, RoomHomeSaveNameResponse> kRoomHomeSaveNameEndpoint{
    "room/home/save_name"};

// Names a page but not the state wanted for it. A caller can't ask for public or private here and
// has to read the outcome from the returned page rows.
struct RoomHomeSavePublicPost : BaseAppliPostBody {
  int pageIndex = 0;
  OSTREL_DERIVED_FIELDS(RoomHomeSavePublicPost, BaseAppliPostBody, pageIndex)
};
struct RoomHomeSavePublicResponse : BaseAppliResponse {
  Rows<UserRoomPageModel> user_room_page;
  OSTREL_DERIVED_FIELDS(RoomHomeSavePublicResponse, BaseAppliResponse, user_room_page)
};
inline constexpr Endpoint<RoomHomeSavePublicPost, RoomHomeSavePublicResponse>
    kRoomHomeSavePublicEndpoint{"room/home/save_public"};

// Has the same single field as RoomHomeLikesPost but goes to the visit path and gets ranking_info
// back instead of like rows.
struct RoomVisitListPagesPost : BaseAppliPostBody {
  std::string display;
  OSTREL_DERIVED_FIELDS(RoomVisitListPagesPost, BaseAppliPostBody, display)
};
struct RoomVisitListPagesResponse : BaseAppliResponse {
  Rows<UserRoomModel> user_room;
  Rows<UserRoomPageModel> user_room_page;
  Rows<RankingInfoModel> ranking_info;
  Rows<UserModel> user_info;
  Rows<UserCardModel> room_user_card;
  OSTREL_DERIVED_FIELDS(RoomVisitListPagesResponse, BaseAppliResponse, user_room, user_room_page,
                        ranking_info, user_info, room_user_card)
};
inline constexpr Endpoint<RoomVisitListPagesPost, RoomVisitListPagesResponse>
    kRoomVisitListPagesEndpoint{"room/visit/list_pages"};

struct RoomVisitPagePost : BaseAppliPostBody {
  std::string targetPlayerId;
  OSTREL_DERIVED_FIELDS(RoomVisitPagePost, BaseAppliPostBody, targetPlayerId)
};
struct RoomVisitPageResponse : BaseAppliResponse {
  Rows<UserRoomModel> user_room;
  Rows<UserRoomPageModel> user_room_page;
  Rows<UserModel> user_info;
  // Until an answer is read in, this and the count below mean not liked and no likes left, so
  // don't offer a like on the strength of a fresh object.
  bool is_liked_today = false;
  int daily_remain_like_count = 0;
  OSTREL_DERIVED_FIELDS(RoomVisitPageResponse, BaseAppliResponse, user_room, user_room_page,
                        user_info, is_liked_today, daily_remain_like_count)
};
inline constexpr Endpoint<RoomVisitPagePost, RoomVisitPageResponse> kRoomVisitPageEndpoint{
    "room/visit/page"};

struct RoomVisitLikePost : BaseAppliPostBody {
  std::string targetPlayerId;
  // A text, whereas the home requests hold pageIndex as an int, so a page number has to be
  // converted before it goes in.
  std::string page;
  OSTREL_DERIVED_FIELDS(RoomVisitLikePost, BaseAppliPostBody, targetPlayerId, page)
};
// Repeats the like state and remaining count of RoomVisitPageResponse, so the screen can be
// updated after a like without asking for the page again.
struct RoomVisitLikeResponse : BaseAppliResponse {
  Rows<UserRoomModel> user_room;
  Rows<UserRoomPageModel> user_room_page;
  Rows<UserRoomPageLikeModel> user_room_page_like;
  bool is_liked_today = false;
  int daily_remain_like_count = 0;
  OSTREL_DERIVED_FIELDS(RoomVisitLikeResponse, BaseAppliResponse, user_room, user_room_page,
                        user_room_page_like, is_liked_today, daily_remain_like_count)
};
inline constexpr Endpoint<RoomVisitLikePost, RoomVisitLikeResponse> kRoomVisitLikeEndpoint{
    "room/visit/like"};

}  // namespace ostrel
