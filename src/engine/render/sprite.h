// The pictures that bundles hold: single sprites, and atlases of named sprites on one texture.
//
// Both are stored alike, little-endian: "OSPR", a 32-bit count, that many records, and a PNG or
// WebP file. A record is a name (32-bit length, UTF-8), its area (4 x 32 bits) and its
// `SpriteStyle` (8 floats). A bare PNG or WebP file is a sprite too, with the default style.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/texture.h"

namespace ostrel {

struct SpriteStyle {
  // The margins that keep their size when the sprite is sliced, in design pixels.
  Insets border;
  // The point that stands on a world sprite's position; (0, 0) is the bottom left corner.
  Vec2 pivot{0.5f, 0.5f};
  // Texture pixels per design pixel: 2 for a picture rendered at twice its size.
  float density = 1;
  // Design pixels per world unit.
  float pixelsPerUnit = 100;
};

class Sprite : public Asset {
 public:
  static constexpr std::string_view kKind = "sprite";
  static AssetPtr<Sprite> Decode(const AssetSource& source);
  static AssetPtr<Sprite> FromTexture(TexturePtr texture, SpriteStyle style = {});

  Sprite(std::string name, TexturePtr texture, PixelRect area, SpriteStyle style);

  const TexturePtr& GetTexture() const { return _texture; }
  PixelRect Area() const { return _area; }
  const Rect& Uv() const { return _uv; }
  const SpriteStyle& Style() const { return _style; }
  // In design pixels.
  Vec2 Size() const { return {_area.width / _style.density, _area.height / _style.density}; }

 private:
  TexturePtr _texture;
  PixelRect _area;
  Rect _uv;
  SpriteStyle _style;
};

class SpriteAtlas : public Asset {
 public:
  static constexpr std::string_view kKind = "spriteatlas";
  static AssetPtr<SpriteAtlas> Decode(const AssetSource& source);

  SpriteAtlas(std::string name, std::vector<AssetPtr<Sprite>> sprites);

  // Null when there is none of that name.
  AssetPtr<Sprite> GetSprite(std::string_view name) const;
  const std::vector<AssetPtr<Sprite>>& Sprites() const { return _sprites; }

 private:
  std::vector<AssetPtr<Sprite>> _sprites;
};

struct AtlasEntry {
  std::string name;
  Bitmap bitmap;
  SpriteStyle style;
};

Bytes EncodeSprite(const Bitmap& bitmap, const SpriteStyle& style = {});
// Packs the entries onto one texture. Throws AssetError when they do not fit.
Bytes EncodeSpriteAtlas(std::span<const AtlasEntry> entries);

}  // namespace ostrel
