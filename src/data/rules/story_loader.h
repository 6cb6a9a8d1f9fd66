// Loads an episode's scenario script.
#pragma once

#include <cstdint>
#include <vector>

#include "data/rules/story_data.h"
#include "engine/core/task.h"

namespace ostrel::AppliEnum {
enum class StoryType;
}  // namespace ostrel::AppliEnum

namespace ostrel::StoryUtil {

// The bytes that are still to be downloaded.
struct StoryDownloadSize {
  std::int64_t withVoice = 0;
  std::int64_t withoutVoice = 0;
};

// Both fail when the script is missing or damaged.
Task<std::vector<StoryData>> LoadCsv(AppliEnum::StoryType storyType, int episodeId);
Task<StoryDownloadSize> GetStoryDownloadSize(int episodeId);

}  // namespace ostrel::StoryUtil
