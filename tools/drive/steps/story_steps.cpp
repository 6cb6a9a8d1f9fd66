// Opens a story episode at once, for what has no door to tap yet.
#include "data/rules/story_util.h"
#include "story/story_play_scheduler.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

Action PlayStory(Arguments& words) {
  const int storyId = words.Integer();
  return [storyId](Session&) {
    OpenPage<StoryPlayScheduler>([&](StoryPlaySceneContext& context) {
      context.typeId = static_cast<int>(StoryUtil::GetStoryType(storyId));
      context.partId = StoryUtil::GetPartId(storyId);
      context.chapterId = StoryUtil::GetChapterId(storyId);
      context.episodeId = storyId;
    });
  };
}

const StepFamily kSteps{
    {"story play", "STORY", "Opens the page that plays that story, as its list would.", PlayStory},
};

}  // namespace
}  // namespace ostrel::drive
