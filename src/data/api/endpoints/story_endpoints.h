// The endpoints for the story: paths, bodies and answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/quest_models.h"

namespace ostrel {

// Carries the player's progress through the story: releasing episodes, reporting one as read,
// marking favorites and claiming chapter rewards. Reading is the one step whose answer declares
// rows of its own, since it can release songs and change what is known of members; the others get
// a plain BaseAppliResponse. Stories are addressed by numeric part and chapter, with further ids
// where a request needs them.
struct StoryMainReleasePost : BaseAppliPostBody {
  std::string storyList;
  OSTREL_DERIVED_FIELDS(StoryMainReleasePost, BaseAppliPostBody, storyList)
};
using StoryMainReleaseResponse = BaseAppliResponse;
inline constexpr Endpoint<StoryMainReleasePost, StoryMainReleaseResponse> kStoryMainReleaseEndpoint{
    "story/main/release"};

struct StoryMainReadPost : BaseAppliPostBody {
  int typeId = 0;
  int partId = 0;
  int chapterId = 0;
  int episodeId = 0;
  // A number, like onCollection below and isFavorite in StoryMainFavoritePost, not a bool. Look at
  // it before skipPosition, because a position of 0 doesn't tell whether anything was skipped.
  int skip = 0;
  int skipPosition = 0;  // The script line at which the player skipped.
  std::int64_t playTime = 0;
  int onCollection = 0;
  OSTREL_DERIVED_FIELDS(StoryMainReadPost, BaseAppliPostBody, typeId, partId, chapterId, episodeId,
                        skip, skipPosition, playTime, onCollection)
};
struct StoryMainReadResponse : BaseAppliResponse {
  Rows<UserMusicReleasedModel> user_music_released;
  Rows<UserMemberPersonalModel> user_member_personal;
  Rows<UserMemberRelationshipModel> user_member_relationship;
  OSTREL_DERIVED_FIELDS(StoryMainReadResponse, BaseAppliResponse, user_music_released,
                        user_member_personal, user_member_relationship)
};
inline constexpr Endpoint<StoryMainReadPost, StoryMainReadResponse> kStoryMainReadEndpoint{
    "story/main/read"};

struct StoryMainFavoritePost : BaseAppliPostBody {
  int typeId = 0;
  int partId = 0;
  int chapterId = 0;
  // Called storyId here but episodeId in StoryMainReadPost; the names are the keys sent, so don't
  // align them.
  int storyId = 0;
  int isFavorite = 0;
  OSTREL_DERIVED_FIELDS(StoryMainFavoritePost, BaseAppliPostBody, typeId, partId, chapterId,
                        storyId, isFavorite)
};
using StoryMainFavoriteResponse = BaseAppliResponse;
inline constexpr Endpoint<StoryMainFavoritePost, StoryMainFavoriteResponse>
    kStoryMainFavoriteEndpoint{"story/main/favorite"};

struct StoryMainChapterRewardPost : BaseAppliPostBody {
  int partId = 0;
  int chapterId = 0;
  std::vector<int> targetMission;
  OSTREL_DERIVED_FIELDS(StoryMainChapterRewardPost, BaseAppliPostBody, partId, chapterId,
                        targetMission)
};
using StoryMainChapterRewardResponse = BaseAppliResponse;
// The last part of this path is in camel case, unlike the other story paths, and has to stay so to
// match the server.
inline constexpr Endpoint<StoryMainChapterRewardPost, StoryMainChapterRewardResponse>
    kStoryMainChapterRewardEndpoint{"story/main/readMission"};

}  // namespace ostrel
