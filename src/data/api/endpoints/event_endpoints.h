// The endpoints for events and their rankings: paths, bodies and answers.
#pragma once

#include "data/api/endpoint.h"
#include "data/api/models/event_models.h"

namespace ostrel {

struct EventBasicRankingInfoPost : BaseAppliPostBody {
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(EventBasicRankingInfoPost, BaseAppliPostBody, eventId)
};
struct EventBasicRankingInfoResponse : BaseAppliResponse {
  Rows<RankingMyselfModel> ranking_myself;
  OSTREL_DERIVED_FIELDS(EventBasicRankingInfoResponse, BaseAppliResponse, ranking_myself)
};
inline constexpr Endpoint<EventBasicRankingInfoPost, EventBasicRankingInfoResponse>
    kEventBasicRankingInfoEndpoint{"event/basic/ranking/info"};

struct EventBasicRankingGetPost : BaseAppliPostBody {
  int eventId = 0;
  int from = 0;
  int to = 0;
  OSTREL_DERIVED_FIELDS(EventBasicRankingGetPost, BaseAppliPostBody, eventId, from, to)
};
struct EventBasicRankingGetResponse : BaseAppliResponse {
  Rows<RankingMyselfModel> ranking_myself;
  Rows<EventBasicRankingUserModel> event_basic_ranking_user;
  OSTREL_DERIVED_FIELDS(EventBasicRankingGetResponse, BaseAppliResponse, ranking_myself,
                        event_basic_ranking_user)
};
inline constexpr Endpoint<EventBasicRankingGetPost, EventBasicRankingGetResponse>
    kEventBasicRankingGetEndpoint{"event/basic/ranking/get"};

struct EventBasicRankingBorderPost : BaseAppliPostBody {
  int eventId = 0;
  int combo = 0;
  bool isFullCombo = false;
  bool isPerfectFullCombo = false;
  int score = 0;
  int goldNoteNumber = 0;
  int silverNoteNumber = 0;
  int bronzeNoteNumber = 0;
  int eventNoteNumber = 0;
  OSTREL_DERIVED_FIELDS(EventBasicRankingBorderPost, BaseAppliPostBody, eventId, combo, isFullCombo,
                        isPerfectFullCombo, score, goldNoteNumber, silverNoteNumber,
                        bronzeNoteNumber, eventNoteNumber)
};
struct EventBasicRankingBorderResponse : BaseAppliResponse {
  Rows<EventBasicRankingBorderModel> event_basic_ranking_border;
  OSTREL_DERIVED_FIELDS(EventBasicRankingBorderResponse, BaseAppliResponse,
                        event_basic_ranking_border)
};
inline constexpr Endpoint<EventBasicRankingBorderPost, EventBasicRankingBorderResponse>
    kEventBasicRankingBorderEndpoint{"event/basic/ranking/border"};

struct EventBasicSpecialReceivePost : BaseAppliPostBody {
  int eventId = 0;
  int cardId = 0;
  OSTREL_DERIVED_FIELDS(EventBasicSpecialReceivePost, BaseAppliPostBody, eventId, cardId)
};
struct EventBasicSpecialReceiveResponse : BaseAppliResponse {
  Rows<EventBasicUserStatusModel> event_basic_user_status;
  OSTREL_DERIVED_FIELDS(EventBasicSpecialReceiveResponse, BaseAppliResponse,
                        event_basic_user_status)
};
inline constexpr Endpoint<EventBasicSpecialReceivePost, EventBasicSpecialReceiveResponse>
    kEventBasicSpecialReceiveEndpoint{"event/basic/special/receive"};

struct EventBasicHomeCheckPost : BaseAppliPostBody {
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(EventBasicHomeCheckPost, BaseAppliPostBody, eventId)
};
struct EventBasicHomeCheckResponse : BaseAppliResponse {
  Rows<EventBasicUserStatusModel> event_basic_user_status;
  Rows<EventBasicUserStoryModel> event_basic_user_story;
  OSTREL_DERIVED_FIELDS(EventBasicHomeCheckResponse, BaseAppliResponse, event_basic_user_status,
                        event_basic_user_story)
};
inline constexpr Endpoint<EventBasicHomeCheckPost, EventBasicHomeCheckResponse>
    kEventBasicHomeCheckEndpoint{"event/basic/home/check"};

}  // namespace ostrel
