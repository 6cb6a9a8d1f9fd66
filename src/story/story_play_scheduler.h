// Opens the page that plays one story episode. Any screen that starts a story fills the context and
// opens the scheduler:
//
//   OpenPage<StoryPlayScheduler>([&](StoryPlaySceneContext& context) {
//     context.typeId = static_cast<int>(AppliEnum::StoryType::ARTIST);
//     context.partId = partId;
//     context.chapterId = chapterId;
//     context.episodeId = storyId;
//   });
//
// At the end the page tells the server that the story was read, offers the next episode of the
// main story when it is out, and then leaves: to `_nextScheduler`, through `onNextSceneProcess`, or
// back to the page that opened it.
#pragma once

#include <functional>
#include <string>

#include "shell/page/scene_scheduler.h"

namespace ostrel {

struct StoryPlaySceneContext : BaseUISceneContext {
  int typeId = 0;  // AppliEnum::StoryType: 1 artist, 2 profile, 3 side, 4 event.
  int partId = 0;  // Of the row in which the story is listed; 0 for an event story.
  int chapterId = 0;
  int episodeId = 0;  // The story's id.
  int memberId = 0;   // Of a profile story.
  int eventId = 0;    // Of an event story.
  bool isVoice = true;
  // The page sets it from the table of fully voiced stories, whatever the opener gave.
  bool isFullVoice = false;
  // The page to open at the end. A chained next episode keeps it.
  SchedulerPtr _nextScheduler;
  // Runs at the end when there is no next scheduler.
  std::function<void()> onNextSceneProcess;
  std::string scriptName;  // Handed to the script loader, which has no use for it.
};

class StoryPlayScheduler : public BaseChangeSceneTaskScheduler<StoryPlaySceneContext> {
 public:
  static constexpr const char* kPage = PageName::kStoryPlay;

  SceneSettingData GetSceneSettingData() const override { return {kPage}; }
};

}  // namespace ostrel
