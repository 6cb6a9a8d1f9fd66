/*
 * Hands its rectangle, corners, strength and tint to the draw list as a single backdrop.
 */
#include "engine/ui/blur.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(Blur, _strength, _radius);

void Blur::Build(DrawList& list, const Rect& rect) {
  list.AddBackdrop(rect, _radius, _strength, GetColor());
}

}  // namespace ostrel
