/*
 * Show starts one particle system and a countdown; Update runs the countdown in unscaled time,
 * then stops the system, hides the node and passes itself to the callback.
 */
#include "live/stage/effect_controller.h"

#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "live/note_kinds.h"

namespace ostrel {

OSTREL_REGISTER(EffectController, _duration, _particles);

void EffectController::Show(std::function<void(EffectController&)> callback,
                            MusicGameUtil::NotesType noteType) {
  const auto own = static_cast<std::size_t>(noteType);
  // With 3 systems, a flick numbered 2 gets index 2 and one numbered 5 gets 0. An empty list makes
  // at() throw.
  _playing = _particles.at(MusicGameUtil::IsFlick(noteType) && own < _particles.size() ? own : 0);
  _callback = std::move(callback);
  _remaining = _duration;
  SetActive(true);
  _playing->Play();
}

void EffectController::Update() {
  if (!_playing) return;
  _remaining -= Time::Delta(Clock::Unscaled);
  if (_remaining > 0) return;
  std::exchange(_playing, nullptr)->Stop();
  SetActive(false);
  _callback(*this);
}

}  // namespace ostrel
