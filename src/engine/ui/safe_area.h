// Stretches its node over its parent, clear of the screen's notches and rounded corners.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class SafeArea : public Component {
  OSTREL_COMPONENT(SafeArea, Component)

 public:
  // Balanced takes the larger of an edge's own inset and the opposite edge's.
  enum class Mode { On, Balanced, Off };

  void SetModes(Mode top, Mode right, Mode bottom, Mode left);

 protected:
  void OnEnable() override { Apply(); }

 private:
  void Update() override;
  Insets Padding() const;
  void Apply();

  Mode _safeTop = Mode::Off;
  Mode _safeRight = Mode::Balanced;
  Mode _safeBottom = Mode::Balanced;
  Mode _safeLeft = Mode::Balanced;
  Insets _applied;
};

}  // namespace ostrel
