// The requests for the story.
#pragma once

#include "data/api/appli_request.h"
#include "data/api/endpoints/story_endpoints.h"

namespace ostrel {

// Its handler merges the story rows and does no more; songs and documents are noted by the read
// request alone.
class StoryMainReleaseRequest : public BaseAppliStandardRequest<kStoryMainReleaseEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

class StoryMainReadRequest : public BaseAppliStandardRequest<kStoryMainReadEndpoint> {
  void OnAppliReceiveData(const Answer& answer) override;
};

// This request and the chapter reward below override no handler, so they add no storing of their
// own.
class StoryMainFavoriteRequest : public BaseAppliStandardRequest<kStoryMainFavoriteEndpoint> {};

class StoryMainChapterRewardRequest
    : public BaseAppliStandardRequest<kStoryMainChapterRewardEndpoint> {};

}  // namespace ostrel
