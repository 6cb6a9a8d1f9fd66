// An audio player on a node, set up by a template. Its sounds stop when it is destroyed.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/audio/audio_player.h"
#include "engine/scene/component.h"

namespace ostrel {

class AudioSource : public Component, public AudioPlayer {
  OSTREL_COMPONENT(AudioSource, Component)

 public:
  // Moves the volume.
  Tween Fade(float from, float to, float seconds);

 protected:
  void Awake() override;
  void OnDestroy() override { Stop(); }

 private:
  std::string _bus;
  int _priority = 0;
};

}  // namespace ostrel
