/*
 * Shows a list of newly opened contents in a single view, one at a time. NextPlay fills the view
 * for _currentIndex; the close button moves the index on until the last content, and only there
 * runs onClose and closes the view. The OK button leaves from whichever content is showing, by way
 * of its transition.
 */
#include "mypage/home/content_release_view_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/transition_util.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER_RECORD(ContentReleaseViewController::ContentIconSpriteData, transition, sprite);
OSTREL_REGISTER(ContentReleaseViewController, _animCtrl, _imageIcon, _textDescription,
                _iconSpriteDatas, OnClickClose, OnClickOk);

Task<> ContentReleaseViewController::OnCreate() {
  _context = GetViewContext<Context>();
  NextPlay();
  return {};
}

Task<> ContentReleaseViewController::NextPlay() {
  _currentMaster = _context->masters.at(_currentIndex);
  // With three masters, index 2 gives 2 + 1 == 3, so the third is the last.
  _isLast = _currentIndex + 1 == std::ssize(_context->masters);
  _animCtrl->SetActive(false);

  const auto icon = std::ranges::find(_iconSpriteDatas, _currentMaster->transition,
                                      &ContentIconSpriteData::transition);
  _imageIcon->SetSprite(icon == _iconSpriteDatas.end() ? nullptr : icon->sprite);
  _textDescription->SetText(_currentMaster->description);
  co_await NextFrame(DestroyToken());
  _animCtrl->AnimationStart();
}

void ContentReleaseViewController::OnClickClose() {
  if (!_isLast) {
    ++_currentIndex;
    NextPlay();
    return;
  }
  // The exchange returns the old value, so only the first click passes. OnClickOk shares the flag,
  // which keeps onClose and onOk from both running.
  if (std::exchange(_isClicked, true)) return;
  if (_context->onClose) _context->onClose();
  Close();
}

void ContentReleaseViewController::OnClickOk() {
  if (std::exchange(_isClicked, true)) return;
  if (_context->onOk) _context->onOk();
  TransitionUtil::DoTransition(_currentMaster->transition);
  Close();
}

}  // namespace ostrel
