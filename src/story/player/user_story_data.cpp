/*
 * Keeps a single read record for the whole process: each set or clear replaces all of its fields,
 * and a reference from GetReadInfo shows later changes too.
 */
#include "story/player/user_story_data.h"

namespace ostrel::UserStoryData {
namespace {

ReadInfo& Current() {
  static ReadInfo info;
  return info;
}

}  // namespace

void ClearReadInfo() {
  Current() = {};
}

const ReadInfo& GetReadInfo() {
  return Current();
}

void SetReadInfo(AppliEnum::StoryType type, int line, bool isSkip, std::int64_t time,
                 bool isCollection) {
  Current() = {.storyType = type,
               .skipPosition = line,
               .skip = isSkip ? 1 : 0,
               .playTime = time,
               .onCollection = isCollection ? 1 : 0};
}

}  // namespace ostrel::UserStoryData
