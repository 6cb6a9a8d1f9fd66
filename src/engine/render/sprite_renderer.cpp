/*
 * Draws the sprite around its node's origin, as one quad, or sliced when an extent is set and the
 * sprite has a border.
 */
#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/image_mesh.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(SpriteRenderer, _extent, _flipX);

void SpriteRenderer::Draw(DrawList& list) {
  const Paint paint = BeginPaint(list);
  if (!paint.sprite) return;
  // The pivot lies at the origin, so the sprite mirrors about its pivot.
  if (_flipX) list.SetTransform(GetNode().WorldMatrix() * Mat4::Compose({}, {}, {-1, 1, 1}));

  const SpriteStyle& style = paint.sprite->Style();
  const float unit = 1 / style.pixelsPerUnit;
  const Vec2 ownSize = paint.sprite->Size() * unit;
  const Vec2 size = _extent.value_or(ownSize);
  // A size of 2 by 1 with the pivot (0.5, 0) runs from (-1, 0) to (1, 1).
  const Rect rect{-size * style.pivot, size - size * style.pivot};
  if (!_extent || style.border == Insets{}) {
    list.AddQuad(rect, paint.color, paint.texture, paint.uv);
  } else if (!rect.IsEmpty()) {
    const auto [top, right, bottom, left] = style.border;
    AddSliced(list, {rect, paint.color, paint.texture, paint.uv, ownSize},
              {top * unit, right * unit, bottom * unit, left * unit});
  }
}

}  // namespace ostrel
