/*
 * Draws the band as a ribbon through its points, with the material's paint, or a soft-edged strip
 * of its own when that has no texture.
 */
#include "engine/render/band_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/ribbon.h"
#include "engine/scene/register.h"

namespace ostrel {
namespace {

// Gives a band without a picture smooth sides.
const Texture& PlainStrip() {
  // Made at the first draw that needs it, then shared by every band. Only the two end texels are
  // clear.
  static const TexturePtr strip = [] {
    constexpr int kWidth = 32;
    Bytes coverage(kWidth, 255);
    coverage.front() = coverage.back() = 0;
    const auto texture = Texture::Create(kWidth, 1, Texture::Format::Coverage);
    texture->Update(coverage);
    return texture;
  }();
  return *strip;
}

}  // namespace

OSTREL_REGISTER(BandRenderer, _points, _startWidth, _endWidth, _startColor, _endColor, _across);

void BandRenderer::SetWidth(float start, float end) {
  _startWidth = start;
  _endWidth = end;
}

void BandRenderer::SetGradient(Color start, Color end) {
  _startColor = start;
  _endColor = end;
}

void BandRenderer::Draw(DrawList& list) {
  Paint paint = BeginPaint(list);
  if (!paint.texture) {
    paint.texture = &PlainStrip();
    // The area must change along with the texture, as the old one belonged to no picture.
    paint.uv = paint.texture->Uv();
  }
  // The points are in world space already, so no node transform may move them again.
  list.SetTransform({});
  AddRibbon(list, {_points, _startWidth, _endWidth, _startColor * paint.color,
                   _endColor * paint.color, _across, paint.texture, paint.uv});
}

}  // namespace ostrel
