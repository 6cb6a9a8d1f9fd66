// Rasterised glyphs, packed into a few large textures as they are first drawn. Its table has room
// for thousands from the start, so that a glyph first drawn in a live takes nothing from the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace ostrel {

class Font;
class Texture;
struct GlyphBitmap;

struct AtlasGlyph {
  // Null for a glyph without ink. Valid until the end of the frame.
  const Texture* texture = nullptr;
  Rect uv;
  // Around the pen, in pixels, y up.
  Rect bounds;
};

class GlyphAtlas : public System {
 public:
  GlyphAtlas();

  // Sizes in pixels. `outline` grows the shape all round.
  AtlasGlyph Find(const Font& font, std::uint32_t glyph, float size, float outline);
  std::size_t GlyphCount() const { return _glyphCount; }

  void OnFrame(FramePhase phase) override;

 private:
  struct Key {
    const Font* font;
    std::uint32_t glyph;
    int sizeSteps;
    int outlineSteps;

    bool operator==(const Key&) const = default;
  };
  struct Slot {
    Key key;
    AtlasGlyph glyph;
    bool isUsed = false;
  };
  // A row of the newest page, filled from the left with glyphs of about one height.
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  static std::size_t Hash(const Key& key);
  static bool IsDigit(const Font& font, std::uint32_t glyph);
  // Rasterises a glyph that the table does not hold yet.
  AtlasGlyph Add(const Key& key);
  // The slot that holds `key`, or the empty one where it belongs.
  Slot& SlotFor(const Key& key);
  void Grow();
  AtlasGlyph Store(const GlyphBitmap& bitmap);
  Shelf& ShelfFor(int width, int height);

  // Open addressing: a power of two of slots, at most three quarters of them used.
  std::vector<Slot> _slots;
  std::size_t _glyphCount = 0;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
};

}  // namespace ostrel
