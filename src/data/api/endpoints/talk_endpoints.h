// The endpoints for the talk rooms: paths, bodies and answers.
#pragma once

#include <string>

#include "data/api/endpoint.h"
#include "data/api/models/story_models.h"

namespace ostrel {

using TalkInfoPost = BaseAppliPostBody;
// Covers listing talks, marking them and answering them, and changing the look of the talk rooms.
// The four talk requests answer with the same kind of user_talk rows, so one merge by id can serve
// them, while the icon and theme changes get a plain BaseAppliResponse.
struct TalkInfoResponse : BaseAppliResponse {
  Rows<UserTalkModel> user_talk;
  OSTREL_DERIVED_FIELDS(TalkInfoResponse, BaseAppliResponse, user_talk)
};
inline constexpr Endpoint<TalkInfoPost, TalkInfoResponse> kTalkInfoEndpoint{"talk/info"};

struct TalkListPost : BaseAppliPostBody {
  int talkRoomId = 0;
  OSTREL_DERIVED_FIELDS(TalkListPost, BaseAppliPostBody, talkRoomId)
};
struct TalkListResponse : BaseAppliResponse {
  Rows<UserTalkModel> user_talk;
  OSTREL_DERIVED_FIELDS(TalkListResponse, BaseAppliResponse, user_talk)
};
inline constexpr Endpoint<TalkListPost, TalkListResponse> kTalkListEndpoint{"talk/list"};

struct TalkReadyPost : BaseAppliPostBody {
  // Several ids in one text, so the caller joins them before posting; talkId in TalkUpdatePost is
  // a single int.
  std::string talkIds;
  OSTREL_DERIVED_FIELDS(TalkReadyPost, BaseAppliPostBody, talkIds)
};
struct TalkReadyResponse : BaseAppliResponse {
  Rows<UserTalkModel> user_talk;
  OSTREL_DERIVED_FIELDS(TalkReadyResponse, BaseAppliResponse, user_talk)
};
inline constexpr Endpoint<TalkReadyPost, TalkReadyResponse> kTalkReadyEndpoint{"talk/ready"};

// Sends the images, status and reply of one talk together, so fill in each that applies, as the
// rest stay empty or 0.
struct TalkUpdatePost : BaseAppliPostBody {
  int talkId = 0;
  std::string imageIds;
  int status = 0;
  int replyMessageId = 0;
  OSTREL_DERIVED_FIELDS(TalkUpdatePost, BaseAppliPostBody, talkId, imageIds, status, replyMessageId)
};
struct TalkUpdateResponse : BaseAppliResponse {
  Rows<UserTalkModel> user_talk;
  OSTREL_DERIVED_FIELDS(TalkUpdateResponse, BaseAppliResponse, user_talk)
};
inline constexpr Endpoint<TalkUpdatePost, TalkUpdateResponse> kTalkUpdateEndpoint{"talk/update"};

// The icon belongs to a member, not to a room as the theme does.
struct TalkIconUpdatePost : BaseAppliPostBody {
  int memberId = 0;
  int iconId = 0;
  OSTREL_DERIVED_FIELDS(TalkIconUpdatePost, BaseAppliPostBody, memberId, iconId)
};
using TalkIconUpdateResponse = BaseAppliResponse;
inline constexpr Endpoint<TalkIconUpdatePost, TalkIconUpdateResponse> kTalkIconUpdateEndpoint{
    "talk/icon/update"};

struct TalkThemeUpdatePost : BaseAppliPostBody {
  // Named roomId here but talkRoomId in TalkListPost, and the key has to match the request.
  int roomId = 0;
  int themeId = 0;
  OSTREL_DERIVED_FIELDS(TalkThemeUpdatePost, BaseAppliPostBody, roomId, themeId)
};
using TalkThemeUpdateResponse = BaseAppliResponse;
inline constexpr Endpoint<TalkThemeUpdatePost, TalkThemeUpdateResponse> kTalkThemeUpdateEndpoint{
    "talk/theme/update"};

}  // namespace ostrel
