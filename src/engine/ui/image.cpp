/*
 * Turns a sprite into a quad and hands it to the mesh function of the current mode, or to a mask's
 * clip. Both ways go through QuadIn, so a mask follows the same fitted rectangle as the picture.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(Image, _sprite, _mode, _fit, _radius, _fillFrom, _fillAmount);

void Image::SetSprite(AssetPtr<Sprite> sprite) {
  const Vec2 before = NativeSize();
  _sprite = std::move(sprite);
  // A sprite of equal size leaves the layout as it is.
  if (NativeSize() != before) GetNode().MarkLayoutDirty();
}

float Image::PreferredHeight(float width) const {
  const Vec2 native = NativeSize();
  const bool keepsShape = _sprite && (_mode == Mode::Simple || _mode == Mode::Filled);
  // A simple sprite of 200 by 100 at width 50 asks for 100 * 50 / 200 = 25.
  return keepsShape ? native.y * width / native.x : native.y;
}

void Image::SetNativeSize() {
  if (!_sprite) return;
  Node& node = GetNode();
  // With both anchors at one point, the size delta is the whole size.
  node.SetAnchors(node.AnchorMin(), node.AnchorMin());
  node.SetSizeDelta(NativeSize());
}

// Needs a sprite; both callers test for one first.
ImageQuad Image::QuadIn(const Rect& rect) const {
  const ImageQuad quad{rect, GetColor(), _sprite->GetTexture().get(), _sprite->Uv(),
                       _sprite->Size()};
  const bool canFit = _mode == Mode::Simple || _mode == Mode::Filled;
  return canFit ? Fitted(quad, _fit, GetNode().Pivot()) : quad;
}

void Image::PushOutline(DrawList& list) const {
  const Rect rect = GetNode().LocalRect();
  if (!_sprite || rect.IsEmpty()) return list.PushClip(rect, _radius);
  const ImageQuad quad = QuadIn(rect);
  list.PushClip(quad.rect, _radius, quad.texture, quad.uv);
}

void Image::Build(DrawList& list, const Rect& rect) {
  if (!_sprite || rect.IsEmpty() || !list.IsVisible(rect)) return;
  const ImageQuad quad = QuadIn(rect);
  switch (_mode) {
    case Mode::Simple:
      return AddRounded(list, quad, _radius);
    case Mode::Sliced:
      return AddSliced(list, quad, _sprite->Style().border);
    case Mode::Tiled:
      return AddTiled(list, quad);
    case Mode::Filled:
      return AddFilled(list, quad, _fillFrom, _fillAmount);
  }
}

}  // namespace ostrel
