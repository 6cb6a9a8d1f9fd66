/*
 * Turns the screen's insets into a padding for each edge and stretches the node by it. Apply
 * remembers the padding it used in `_applied`, and Update compares that with a fresh one.
 */
#include "engine/ui/safe_area.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"

namespace ostrel {

OSTREL_REGISTER(SafeArea, _safeTop, _safeRight, _safeBottom, _safeLeft);

void SafeArea::SetModes(Mode top, Mode right, Mode bottom, Mode left) {
  _safeTop = top;
  _safeRight = right;
  _safeBottom = bottom;
  _safeLeft = left;
  Apply();
}

Insets SafeArea::Padding() const {
  const Canvas* canvas = Canvas::Of(GetNode());
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // At a scale of 3, an edge with no inset opposite one of 90 gets 30 when Balanced and 0 when On.
  const auto pad = [scale](Mode mode, float own, float opposite) {
    if (mode == Mode::Off) return 0.0f;
    return (mode == Mode::Balanced ? std::max(own, opposite) : own) / scale;
  };
  const auto [top, right, bottom, left] = Screen::SafeAreaInsets();
  return {pad(_safeTop, top, bottom), pad(_safeRight, right, left), pad(_safeBottom, bottom, top),
          pad(_safeLeft, left, right)};
}

void SafeArea::Apply() {
  _applied = Padding();
  GetNode().Stretch(_applied);
}

// Only on a change, so that an animation may move the node meanwhile.
void SafeArea::Update() {
  if (Padding() != _applied) Apply();
}

}  // namespace ostrel
