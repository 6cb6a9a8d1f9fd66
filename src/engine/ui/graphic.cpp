/*
 * Draw sets the list's additive state before it calls Build, and touches and the default mask clip
 * both start from the node's local rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(Graphic, _touches, _touchMargin);
OSTREL_REGISTER(TouchArea);

Rect Graphic::TouchRect() const {
  return GetNode().LocalRect().Grown(_touchMargin);
}

void Graphic::Draw(DrawList& list) {
  list.SetAdditive(IsAdditive());
  Build(list, GetNode().LocalRect());
}

void Graphic::PushOutline(DrawList& list) const {
  list.PushClip(GetNode().LocalRect());
}

}  // namespace ostrel
