// What the read request of the episode just played says of how it was read.
#pragma once

#include <cstdint>

#include "data/common/appli_enum/stories.h"

namespace ostrel::UserStoryData {

struct ReadInfo {
  AppliEnum::StoryType storyType = AppliEnum::StoryType::ARTIST;
  int skipPosition = 0;
  int skip = 0;
  std::int64_t playTime = 0;
  int onCollection = 0;
};

void ClearReadInfo();
const ReadInfo& GetReadInfo();
void SetReadInfo(AppliEnum::StoryType type, int line, bool isSkip, std::int64_t time,
                 bool isCollection);

}  // namespace ostrel::UserStoryData
