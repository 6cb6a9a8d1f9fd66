#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
// About what a few pages of the usual sizes hold.
constexpr std::size_t kFirstSlots = 4096;

int ToSteps(float pixels) {
  return static_cast<int>(std::lround(pixels * kStepsPerPixel));
}

float ToPixels(int steps) {
  return static_cast<float>(steps) / kStepsPerPixel;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : _slots(kFirstSlots) {
  _shelves.reserve(kPageSide / kShelfStep);
}

std::size_t GlyphAtlas::Hash(const Key& key) {
  const std::size_t numbers = std::size_t{key.glyph} ^
                              static_cast<std::size_t>(key.sizeSteps) << 24 ^
                              static_cast<std::size_t>(key.outlineSteps) << 40;
  // Mixed, since the slot is taken from the low bits.
  const std::size_t hash = (std::hash<const Font*>()(key.font) * 31 + numbers) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 32;
}

GlyphAtlas::Slot& GlyphAtlas::SlotFor(const Key& key) {
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t index = Hash(key) & mask;; index = (index + 1) & mask) {
    Slot& slot = _slots[index];
    if (!slot.isUsed || slot.key == key) return slot;
  }
}

void GlyphAtlas::Grow() {
  std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(_slots.size() * 2));
  for (const Slot& slot : old) {
    if (slot.isUsed) SlotFor(slot.key) = slot;
  }
}

AtlasGlyph GlyphAtlas::Find(const Font& font, std::uint32_t glyph, float size, float outline) {
  const Key key{&font, glyph, ToSteps(size), ToSteps(outline)};
  if (const Slot& slot = SlotFor(key); slot.isUsed) return slot.glyph;
  const AtlasGlyph found = Add(key);
  if (!IsDigit(font, glyph)) return found;
  // A number that counts shows every digit sooner or later, and the comma of its thousands once it
  // reaches them. Rasterising takes from the heap, so all come at once, and a score in a live
  // draws its later digits and its first comma without it.
  for (int digit = 0; digit <= 9; ++digit) {
    const Key sibling{&font, font.Digit(digit)->id, key.sizeSteps, key.outlineSteps};
    if (!SlotFor(sibling).isUsed) Add(sibling);
  }
  if (const FontGlyph* const separator = font.Separator()) {
    const Key sibling{&font, separator->id, key.sizeSteps, key.outlineSteps};
    if (!SlotFor(sibling).isUsed) Add(sibling);
  }
  return found;
}

bool GlyphAtlas::IsDigit(const Font& font, std::uint32_t glyph) {
  for (int digit = 0; digit <= 9; ++digit) {
    const FontGlyph* const shape = font.Digit(digit);
    if (!shape) return false;
    if (shape->id == glyph) return true;
  }
  return false;
}

AtlasGlyph GlyphAtlas::Add(const Key& key) {
  const Font& font = *key.font;
  Slot& slot = SlotFor(key);
  slot = {key,
          Store(font.Rasterise(key.glyph, ToPixels(key.sizeSteps), ToPixels(key.outlineSteps))),
          true};
  const AtlasGlyph added = slot.glyph;
  if (++_glyphCount * 4 > _slots.size() * 3) Grow();
  return added;
}

// Starting afresh between frames is rare, and costs one screen's worth of glyphs. The table keeps
// its room.
void GlyphAtlas::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Input || _pages.size() <= kMostPages) return;
  std::ranges::fill(_slots, Slot{});
  _glyphCount = 0;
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
