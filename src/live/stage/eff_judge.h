// Shows the last judgement's word, and whether the touch came early or late.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "live/live_enums.h"

namespace ostrel {

class Animator;

class EffJudge : public Component {
  OSTREL_COMPONENT(EffJudge, Component)

 public:
  enum class eTempoAnim { Fast, Slow };

  // Shows every word once, off screen.
  void Initialize();
  void Show(MusicGameUtil::JudgeType judgeType);
  void SetEnable(bool isEnable);
  void ShowTempo(eTempoAnim tempoType);
  // Hides both markers, whichever it is told.
  void SetTempoEnable(bool isEnable);
  // The glow of a skill that saves misses.
  void MusouTime();

 protected:
  void Awake() override;

 private:
  // One for each JudgeType, and one for each eTempoAnim.
  std::vector<Ref<Animator>> _animators;
  std::vector<Ref<Animator>> _tapTempoAnim;
  Ref<Animator> _musouTime;
};

}  // namespace ostrel
