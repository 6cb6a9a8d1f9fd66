/*
 * Turns a texture and the part of it that shows into one quad, fits that to the node's rectangle
 * and adds it to the draw list with rounded corners.
 */
#include "engine/ui/raw_image.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(RawImage, _fit, _radius);

void RawImage::SetNativeSize() {
  if (_texture) GetNode().SetSize(_texture->Size() * _part.Size());
}

void RawImage::CopyFrom(const Component& original, const CloneMap&) {
  const auto& other = static_cast<const RawImage&>(original);
  _texture = other._texture;
  _part = other._part;
}

void RawImage::Build(DrawList& list, const Rect& rect) {
  // Comes before the checks, so a texture that a listener sets here is already used in this draw.
  beforeDraw.Emit();
  if (!_texture || rect.IsEmpty() || _part.IsEmpty()) return;
  const Rect uv = _texture->Uv();
  const ImageQuad quad{rect,
                       GetColor(),
                       _texture.get(),
                       {uv.At(_part.min), uv.At(_part.max)},
                       _texture->Size() * _part.Size()};
  AddRounded(list, Fitted(quad, _fit, GetNode().Pivot()), _radius);
}

}  // namespace ostrel
