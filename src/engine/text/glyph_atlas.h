// Rasterised glyphs, packed into a few large textures as they are first drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
  // Sizes in pixels. `outline` grows the shape all round.
  const AtlasGlyph& Find(const Font& font, std::uint32_t glyph, float size, float outline);
  std::size_t GlyphCount() const { return _glyphs.size(); }

  void OnFrame(FramePhase phase) override;

 private:
  struct Key {
    const Font* font;
    std::uint32_t glyph;
    int sizeSteps;
    int outlineSteps;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // A row of the newest page, filled from the left with glyphs of about one height.
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  AtlasGlyph Store(const GlyphBitmap& bitmap);
  Shelf& ShelfFor(int width, int height);

  std::unordered_map<Key, AtlasGlyph, KeyHash> _glyphs;
  std::vector<std::shared_ptr<Texture>> _pages;
  std::vector<Shelf> _shelves;
};

}  // namespace ostrel
