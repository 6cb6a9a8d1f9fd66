// Three separate switches over a subtree: how opaque it is, whether its controls answer, and
// whether touches stop at it.
#pragma once

#include "engine/render/visual.h"

namespace ostrel {

class CanvasGroup : public Visual {
  OSTREL_COMPONENT(CanvasGroup, Visual)

 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocksTouches) { _blocksTouches = blocksTouches; }

  // What all the groups on `node` and above it come to.
  static float AlphaOf(const Node& node);
  static bool IsInteractable(const Node& node);
  static bool BlocksTouches(const Node& node);

  float SubtreeOpacity() const override { return IsEnabled() ? Clamp01(_alpha) : 1; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTouches = true;
};

}  // namespace ostrel
