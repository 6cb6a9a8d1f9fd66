#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace ostrel {
namespace {

// The turning point of a bounce must not pass for rest.
constexpr int kFramesToSettle = 3;
constexpr float kSameScale = 1e-4f;
// While it moves, a glyph may be stretched this much before a larger one is made.
constexpr float kMostStretch = 1.3f;
// Larger glyphs are stretched from this size.
constexpr float kLargestGlyphPixels = 320;

bool IsSameScale(float a, float b) {
  return std::abs(a - b) <= kSameScale * a;
}

Vec2 Round(Vec2 point) {
  return {std::round(point.x), std::round(point.y)};
}

Color GlyphColor(const PlacedGlyph& glyph, Color textColor) {
  if (!glyph.source.color) return textColor;
  const std::uint32_t rgba = *glyph.source.color;
  return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255 * textColor.a);
}

// Whether local x and y run along the target's rows and columns, `scale` pixels to the unit.
bool LiesOnPixelGrid(const DrawList& list, float scale) {
  constexpr float kProbe = 100;
  const Vec2 diagonal = list.ToPixels({kProbe, kProbe}) - list.ToPixels({});
  return (diagonal - Vec2{kProbe, kProbe} * scale).Length() < 0.1f;
}

float RasterScale(const PlacedGlyph& glyph, float scale) {
  return std::min(scale, kLargestGlyphPixels / glyph.size);
}

// Puts the glyphs of one text on the list, at one raster scale.
class GlyphWriter {
 public:
  GlyphWriter(DrawList& list, Vec2 origin, float scale)
      : _list(list), _origin(origin), _scale(scale), _snaps(LiesOnPixelGrid(list, scale)) {
    if (!_snaps) return;
    // The text as a whole snaps first, so that its letters keep their distances while it moves.
    const Vec2 pixel = list.ToPixels(origin);
    _origin += (Round(pixel) - pixel) / scale;
  }

  void Write(const PlacedGlyph& glyph, float outline, Color color) const {
    const FontGlyph& shape = glyph.source.shape;
    const float scale = RasterScale(glyph, _scale);
    const AtlasGlyph image =
        _atlas.Find(*glyph.source.font, shape.id, glyph.size * scale, outline * scale);
    if (!image.texture) return;
    Vec2 pen = Vec2{glyph.x, -glyph.y} + Vec2{shape.offsetX, shape.offsetY} * glyph.size;
    if (_snaps) pen = Round(pen * _scale) / _scale;
    pen += _origin;
    _list.AddQuad({pen + image.bounds.min / scale, pen + image.bounds.max / scale}, color,
                  image.texture, image.uv);
  }

 private:
  DrawList& _list;
  GlyphAtlas& _atlas = GetSystem<GlyphAtlas>();
  Vec2 _origin;
  float _scale;
  bool _snaps;
};

// Calls `write` for the ink of the lines that can be seen.
template <class Write>
void ForEachVisibleGlyph(const DrawList& list, const TextLayout& layout, const TextPaint& paint,
                         Write write) {
  for (const TextLine& line : layout.lines) {
    if (line.begin == line.end) continue;
    const float margin = paint.outline + line.height / 2;
    const Vec2 min{layout.glyphs[line.begin].x - margin, -line.top - line.height - margin};
    const Vec2 max{line.endX + margin, -line.top + margin};
    if (!list.IsVisible({paint.topLeft + min, paint.topLeft + max})) continue;
    for (int i = line.begin; i < line.end; ++i) {
      const PlacedGlyph& glyph = layout.glyphs[i];
      if (glyph.source.shape.character >= paint.visibleCharacters) return;
      if (glyph.source.kind == GlyphKind::Ink) write(glyph);
    }
  }
}

}  // namespace

void TextPainter::Paint(DrawList& list, const TextLayout& layout, const TextPaint& paint) {
  const float scale = list.PixelScale();
  if (!std::isnormal(scale) || layout.glyphs.empty()) return;
  const GlyphWriter writer(list, paint.topLeft, ChooseRasterScale(scale, paint.usualScale));
  if (paint.outline > 0) {
    // All outlines first, or one would cover the letter before it.
    ForEachVisibleGlyph(list, layout, paint, [&](const PlacedGlyph& glyph) {
      const float alpha = paint.outlineColor.a * GlyphColor(glyph, paint.color).a;
      writer.Write(glyph, paint.outline, paint.outlineColor.WithAlpha(alpha));
    });
  }
  ForEachVisibleGlyph(list, layout, paint, [&](const PlacedGlyph& glyph) {
    writer.Write(glyph, 0, GlyphColor(glyph, paint.color));
  });
}

void TextPainter::Prepare(const TextLayout& layout, const TextPaint& paint) {
  GlyphAtlas& atlas = GetSystem<GlyphAtlas>();
  for (const PlacedGlyph& glyph : layout.glyphs) {
    if (glyph.source.kind != GlyphKind::Ink) continue;
    const Font& font = *glyph.source.font;
    const float scale = RasterScale(glyph, paint.usualScale);
    if (paint.outline > 0)
      atlas.Find(font, glyph.source.shape.id, glyph.size * scale, paint.outline * scale);
    atlas.Find(font, glyph.source.shape.id, glyph.size * scale, 0);
  }
}

// In motion it is the usual scale or a double of it, which is where most animations end anyway.
float TextPainter::ChooseRasterScale(float scale, float usualScale) {
  if (IsSameScale(scale, _lastScale)) {
    _framesAtRest = std::min(_framesAtRest + 1, kFramesToSettle);
  } else {
    _framesAtRest = 0;
    _lastScale = scale;
  }
  if (_framesAtRest == kFramesToSettle) return scale;
  const float doublings = std::ceil(std::log2(scale / (usualScale * kMostStretch)));
  return usualScale * std::exp2(std::max(0.0f, doublings));
}

}  // namespace ostrel
