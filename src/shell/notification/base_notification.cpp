/*
 * Slides a banner between two heights and tracks whether it is up. Initialize comes first, since
 * it supplies the place nodes; Show then has the subclass fill the banner, and sets the flag
 * without which Hide does nothing.
 */
#include "shell/notification/base_notification.h"

#include "engine/anim/tween.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "widgets/sound_effect.h"

namespace ostrel {

OSTREL_REGISTER(BaseNotification);

void BaseNotification::Initialize(Ref<Node> showPosition, Ref<Node> hidePosition,
                                  Ref<Node> defaultRoot) {
  _showPosition = std::move(showPosition);
  _hidePosition = std::move(hidePosition);
  _defaultRoot = std::move(defaultRoot);
  SetActive(false);
}

Task<> BaseNotification::Show(BaseNotificationInfo info, CancellationToken ct) {
  constexpr float kSlideInSeconds = 0.25f;
  co_await Fill(std::move(info));
  // Fill takes no token, so a cancellation during its loading takes effect here, before the banner
  // becomes visible.
  ct.ThrowIfCancelled();
  SetActive(true);
  // SlideTo starts from the current height, so the banner must be at the hidden place first.
  SetWorldY(_hidePosition->WorldPosition().y);
  co_await SlideTo(_showPosition, kSlideInSeconds, ct);
  PlaySoundEffect(GetSeName());
  _isShow = true;
  OnShown();
}

Task<> BaseNotification::Hide(bool isWait, CancellationToken ct) {
  constexpr float kSlideOutSeconds = 0.5f;
  if (!_isShow) co_return;
  if (isWait) co_await Delay(SHOW_TIME, ct);
  co_await SlideTo(_hidePosition, kSlideOutSeconds, ct);
  _isShow = false;
  SetActive(false);
  GetNode().SetParent(_defaultRoot);
}

Task<> BaseNotification::SlideTo(Ref<Node> place, float seconds, CancellationToken ct) {
  co_await TweenValue(this, GetNode().WorldPosition().y, place->WorldPosition().y, seconds,
                      [this](float y) { SetWorldY(y); })
      .Wait(ct);
  // Ends the calling coroutine too, so that a destroyed banner is not changed after its tween.
  DestroyToken().ThrowIfCancelled();
}

void BaseNotification::SetWorldY(float y) {
  Vec3 position = GetNode().WorldPosition();
  position.y = y;
  GetNode().SetWorldPosition(position);
}

}  // namespace ostrel
