#include "engine/text/glyph_atlas.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace ostrel {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 4;
// An empty border, so that a filtered glyph neither loses its edge nor picks up its neighbour.
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;
constexpr float kStepsPerPixel = 4;

int ToSteps(float pixels) {
  return static_cast<int>(std::lround(pixels * kStepsPerPixel));
}

float ToPixels(int steps) {
  return static_cast<float>(steps) / kStepsPerPixel;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  const std::size_t numbers = std::size_t{key.glyph} ^
                              static_cast<std::size_t>(key.sizeSteps) << 16 ^
                              static_cast<std::size_t>(key.outlineSteps) << 32;
  return std::hash<const Font*>()(key.font) * 31 + numbers;
}

const AtlasGlyph& GlyphAtlas::Find(const Font& font, std::uint32_t glyph, float size,
                                   float outline) {
  const Key key{&font, glyph, ToSteps(size), ToSteps(outline)};
  const auto [entry, isNew] = _glyphs.try_emplace(key);
  if (isNew) {
    entry->second =
        Store(font.Rasterise(glyph, ToPixels(key.sizeSteps), ToPixels(key.outlineSteps)));
  }
  return entry->second;
}

// Starting afresh between frames is rare, and costs one screen's worth of glyphs.
void GlyphAtlas::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Input || _pages.size() <= kMostPages) return;
  _glyphs.clear();
  _pages.clear();
  _shelves.clear();
}

AtlasGlyph GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kBorder;
  const int height = bitmap.height + 2 * kBorder;
  if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};
  Shelf& shelf = ShelfFor(width, height);
  const PixelRect cell{shelf.used, shelf.top, width, height};
  shelf.used += width;
  Texture& page = *_pages.back();
  page.Update({cell.x + kBorder, cell.y + kBorder, bitmap.width, bitmap.height}, bitmap.coverage);
  const Vec2 corner{static_cast<float>(bitmap.left - kBorder),
                    static_cast<float>(bitmap.top + kBorder - height)};
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  return {&page, page.Uv(cell), {corner, corner + size}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : _shelves) {
    if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
  }
  int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
  if (_pages.empty() || top + height > kPageSide) {
    _pages.push_back(Texture::Create(kPageSide, kPageSide, Texture::Format::Coverage));
    _shelves.clear();
    top = 0;
  }
  return _shelves.emplace_back(Shelf{top, height});
}

}  // namespace ostrel
