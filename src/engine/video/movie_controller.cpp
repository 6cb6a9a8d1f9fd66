/*
 * Creates its movie player on first use, advances it in every frame and hands its picture to the
 * target image just before that image is drawn.
 */
#include "engine/video/movie_controller.h"

#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/ui/raw_image.h"

namespace ostrel {

OSTREL_REGISTER(MovieController, _target);

MoviePlayer& MovieController::Player() {
  if (!_player) {
    _player = std::make_shared<MoviePlayer>();
    // Unscaled time keeps the movie at its own pace when the game's clock is slowed.
    Timer::EveryFrame(this, [this] { _player->Update(Time::Delta(Clock::Unscaled)); });
    WatchTarget();
  }
  return *_player;
}

Ref<RawImage> MovieController::Target() const {
  return _target ? Ref<RawImage>(_target) : GetComponent<RawImage>();
}

void MovieController::SetTarget(Ref<RawImage> target) {
  if (target == Target()) return;
  // Otherwise the former image would go on showing the last picture.
  if (const Ref<RawImage> former = Target()) former->SetTexture(nullptr);
  _target = target;
  if (_player) WatchTarget();
}

void MovieController::OnDestroy() {
  if (_player) _player->Stop();
}

void MovieController::WatchTarget() {
  // Ends the former image's subscription, even when there is no new target.
  _drawing.Cancel();
  if (const Ref<RawImage> target = Target()) {
    _drawing = target->beforeDraw.Subscribe(this, &MovieController::ShowPicture);
  }
}

void MovieController::ShowPicture() {
  // A run on the virtual clock draws only for a screenshot, which cannot wait for a worker.
  _player->Present(Time::IsVirtual());
  Target()->SetTexture(_player->Picture());
}

}  // namespace ostrel
