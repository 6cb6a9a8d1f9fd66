/*
 * Walks through the ids of the context with one view and one index. For each story the old text
 * and the close button are hidden, the new text is set, and the animation brings both back. A tap
 * on the button either moves the index on and repeats those steps, or closes the view and runs the
 * caller's callback.
 */
#include "story/story_release_view_controller.h"

#include "data/common/appli_enum/stories.h"
#include "data/rules/story_util.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr float kInfoFadeSeconds = 0.15f;

}  // namespace

OSTREL_REGISTER(StoryReleaseViewController, _animationController, _infoCanvas, _infoText,
                _closeButton, OnClickClose);

Task<> StoryReleaseViewController::OnCreate() {
  _context = GetViewContext<Context>();
  NextPlay();
  return {};
}

Task<> StoryReleaseViewController::NextPlay() {
  _animationController->SetActive(false);
  _closeButton->SetActive(false);
  _infoCanvas->SetAlpha(0);
  SetStoryInfo(_context->episodeIds.at(_currentIndex));

  co_await NextFrame(DestroyToken());
  // The button stays hidden until the animation calls back, so no tap can move the index while a
  // story is still coming in.
  _animationController->AnimationStart(Bind(this, [this] { _closeButton->SetActive(true); }));
  TweenAlpha(_infoCanvas, 1, kInfoFadeSeconds);
}

void StoryReleaseViewController::SetStoryInfo(int episodeId) {
  const auto story = StoryUtil::GetStoryCommonData(episodeId);
  if (story && story->storyType == AppliEnum::StoryType::ARTIST) {
    _infoText->SetFormatText("【{0}部{1}章{2}話】{3}", StoryUtil::GetPart(episodeId),
                             StoryUtil::GetChapter(episodeId), story->storyNo, story->title);
  } else {
    _infoText->SetText(story ? story->title : "");
  }
}

void StoryReleaseViewController::OnClickClose() {
  // With three ids, taps at index 0 and 1 go on, and the tap at index 2 closes.
  if (_currentIndex + 1 < _context->episodeIds.size()) {
    ++_currentIndex;
    NextPlay();
    return;
  }
  Close(Status::SUCCESS_CLOSE);
  // Emptied in the context before the call, so the callback cannot run twice.
  if (const auto onClose = std::exchange(_context->onClose, {})) onClose();
}

}  // namespace ostrel
