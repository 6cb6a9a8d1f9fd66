/*
 * Pushes the shape that cuts a node's children onto the draw list.
 */
#include "engine/ui/mask.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"
#include "engine/ui/graphic.h"

namespace ostrel {

OSTREL_REGISTER(Mask, _maskRadius, _maskInset);
OSTREL_REGISTER(AlphaMask, _showGraphic);

bool Mask::PushClip(DrawList& list) const {
  list.PushClip(Area(), _maskRadius);
  return true;
}

bool AlphaMask::PushClip(DrawList& list) const {
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  // Without a graphic to give an outline, the children are still cut to the rectangle.
  if (!graphic) return Mask::PushClip(list);
  graphic->PushOutline(list);
  return true;
}

}  // namespace ostrel
