// The story's page and popup that other features open; src/app defines them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

// The episode that the story page plays.
struct StoryPlayTarget {
  int typeId = 0;  // AppliEnum::StoryType: 1 artist, 2 profile, 3 side, 4 event.
  int partId = 0;
  int chapterId = 0;
  int episodeId = 0;  // The story's id.
  int memberId = 0;   // Of a profile story.
  bool isVoice = true;
  // Runs at the end, in place of going back to the page that opened it.
  std::function<void()> onNextSceneProcess;
  // Whether the voice that is playing stops as the page opens.
  bool isStopVoice = true;
};

// What the popup of a story's details shows.
struct StoryDetailPopupData {
  // Formatted by the opener.
  std::string storyTitle;
  std::string memberIds;
  std::string season;
  std::string rewards;
  // Absent or empty: no songs are shown.
  std::optional<std::vector<int>> musicIds;
};

}  // namespace ostrel

namespace ostrel::StoryDoor {

void Play(StoryPlayTarget target, PageOpening opening = PageOpening::Replace);
// Ends once the popup is open and filled.
Task<> Detail(StoryDetailPopupData data);

}  // namespace ostrel::StoryDoor
