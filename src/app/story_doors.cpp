// The story's page and popup that other features open.
#include "shell/doors/story_doors.h"

#include "shell/popup/appli_ui_popup_manager.h"
#include "story/story_detail_popup.h"
#include "story/story_play_scheduler.h"

namespace ostrel::StoryDoor {

// Fills the scheduler and its context completely before OpenPage gets them. The target is taken by
// value, so its callback can be moved out; isStopVoice goes to the scheduler itself, the other
// values to the context.
void Play(StoryPlayTarget target, PageOpening opening) {
  const auto scheduler = std::make_shared<StoryPlayScheduler>();
  StoryPlaySceneContext& context = *scheduler->GetSceneContext();
  context.typeId = target.typeId;
  context.partId = target.partId;
  context.chapterId = target.chapterId;
  context.episodeId = target.episodeId;
  context.memberId = target.memberId;
  context.isVoice = target.isVoice;
  context.onNextSceneProcess = std::move(target.onNextSceneProcess);
  scheduler->isStopVoice = target.isStopVoice;
  OpenPage(scheduler, opening);
}

// Completes once the popup has its data, not when it closes; if it does not open, the data is
// dropped.
Task<> Detail(StoryDetailPopupData data) {
  const auto popup =
      co_await AppliUiPopupManager::Show<StoryDetailPopup>(StoryDetailPopup::kPrefab);
  if (popup) popup->Initialize(std::move(data));
}

}  // namespace ostrel::StoryDoor
