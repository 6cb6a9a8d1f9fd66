#include "account/download/flick_area.h"

#include "engine/core/screen.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(FlickArea, flickLeft, flickRight);

void FlickArea::OnPointerUp(const PointerEvent& event) {
  constexpr float kShareOfScreen = 0.125f;
  const float judgeX = Screen::Size().x * kShareOfScreen;
  const float dx = event.position.x - _pointerDownPosition.x;
  if (dx >= judgeX) flickRight.Emit();
  if (dx <= -judgeX) flickLeft.Emit();
}

}  // namespace ostrel
