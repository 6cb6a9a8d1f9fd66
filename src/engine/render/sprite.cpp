/*
 * Turns stored sprites into assets and back. On the way in, `ReadSprites` takes the records off
 * the front of the bytes, decodes the picture from what is left, and makes one `Sprite` for each
 * record, all sharing one texture. On the way out, `Pack` gives each picture its place, `Paste`
 * copies it there, and `Encode` writes the records before the PNG. `Encode` and `ReadSprites` must
 * keep the same order of fields.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numeric>

#include <fmt/format.h>

namespace ostrel {
namespace {

constexpr std::string_view kMagic = "OSPR";
// Keeps an atlas's neighbours out of each other's reduced copies.
constexpr int kGutter = 4;

// Numbers and structs are copied as they lie in memory, so the byte order and the layout checked
// here are the stored format itself. A new field in either struct changes it.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(PixelRect) == 4 * 4 && sizeof(SpriteStyle) == 8 * 4);

struct Record {
  std::string name;
  PixelRect area;
  SpriteStyle style;
};

void Append(Bytes& bytes, ByteView more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

template <class T>
void Put(Bytes& bytes, const T& value) {
  Append(bytes, {reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
}

// Returns the first `count` bytes and moves `bytes` on past them. The check must come first, since
// `subspan` is undefined beyond the end.
ByteView Take(ByteView& bytes, std::size_t count) {
  if (count > bytes.size()) throw AssetError("the picture is cut short");
  return std::exchange(bytes, bytes.subspan(count)).first(count);
}

template <class T>
T Take(ByteView& bytes) {
  T value;
  // Copied rather than cast, because a value after a name of, say, 5 bytes need not be aligned for
  // its type.
  std::memcpy(&value, Take(bytes, sizeof value).data(), sizeof value);
  return value;
}

Bytes Encode(std::span<const Record> records, const Bitmap& bitmap) {
  Bytes bytes = ToBytes(kMagic);
  Put(bytes, static_cast<std::uint32_t>(records.size()));
  for (const Record& record : records) {
    Put(bytes, static_cast<std::uint32_t>(record.name.size()));
    Append(bytes, AsBytes(record.name));
    Put(bytes, record.area);
    Put(bytes, record.style);
  }
  Append(bytes, EncodePng(bitmap));
  return bytes;
}

bool IsSound(const Record& record, const Texture& texture) {
  // Comparing with `Width() - x` avoids the sum `x + width`, which could overflow. `x >= 0` is
  // tested before it, so the difference cannot overflow either.
  const auto& [x, y, width, height] = record.area;
  const auto numbers = std::bit_cast<std::array<float, 8>>(record.style);
  return x >= 0 && y >= 0 && width > 0 && height > 0 && width <= texture.Width() - x &&
         height <= texture.Height() - y && record.style.density > 0 &&
         record.style.pixelsPerUnit > 0 &&
         std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

// A record without a name takes `name`.
std::vector<AssetPtr<Sprite>> ReadSprites(ByteView bytes, const std::string& name) {
  std::vector<Record> records;
  const bool isBare = !AsText(bytes).starts_with(kMagic);
  if (!isBare) {
    Take(bytes, kMagic.size());
    // A count that is too high cannot loop for long: each record takes at least 4 + 16 + 32 = 52
    // bytes, and `Take` throws when they run out.
    for (auto left = Take<std::uint32_t>(bytes); left > 0; --left) {
      const auto nameLength = Take<std::uint32_t>(bytes);
      // The braces matter: they evaluate from left to right, so name, area and style are taken in
      // the order in which they are stored.
      records.push_back({std::string(AsText(Take(bytes, nameLength))), Take<PixelRect>(bytes),
                         Take<SpriteStyle>(bytes)});
    }
  }
  const TexturePtr texture = Texture::FromBitmap(DecodePicture(bytes));
  if (isBare) records.push_back({.area = {0, 0, texture->Width(), texture->Height()}});
  if (records.empty()) throw AssetError("the picture has no sprite");

  std::vector<AssetPtr<Sprite>> sprites;
  for (const Record& record : records) {
    if (!IsSound(record, *texture)) throw AssetError("a sprite's measures are damaged");
    sprites.push_back(std::make_shared<Sprite>(record.name.empty() ? name : record.name, texture,
                                               record.area, record.style));
  }
  return sprites;
}

std::vector<AssetPtr<Sprite>> ReadSprites(const AssetSource& source) {
  try {
    return ReadSprites(source.bytes, source.name);
  } catch (const AssetError& error) {
    throw AssetError(fmt::format("{}: {}", source.name, error.what()));
  }
}

// Lays the records out on shelves, tallest first, and returns the area that they take.
PixelRect Pack(std::span<Record> records) {
  // Pointers are sorted, not the records, whose order must stay that of the entries:
  // `EncodeSpriteAtlas` pairs the two by index.
  std::vector<PixelRect*> areas;
  double surface = 0;
  int width = 1;
  for (Record& record : records) {
    areas.push_back(&record.area);
    surface += (record.area.width + 2.0 * kGutter) * (record.area.height + 2.0 * kGutter);
    width = std::max(width, record.area.width + 2 * kGutter);
  }
  // Somewhat wider than a square of the same surface, and never narrower than the widest sprite
  // with its gutters. Four sprites of 92 by 92 take 100 by 100 each: the root of 40000 is 200, the
  // width becomes 240, two stand on each shelf, and the height ends at 200.
  width = std::max(width, static_cast<int>(std::sqrt(surface) * 1.2));
  std::ranges::stable_sort(areas, std::greater{}, &PixelRect::height);

  int x = 0, shelf = 0, height = 1;
  for (PixelRect* area : areas) {
    // The next shelf begins below everything placed so far. At `x` 0 any sprite fits, as the width
    // allows for the widest.
    if (x + area->width + 2 * kGutter > width) {
      x = 0;
      shelf = height;
    }
    area->x = x + kGutter;
    area->y = shelf + kGutter;
    x += area->width + 2 * kGutter;
    height = std::max(height, area->y + area->height + kGutter);
  }
  return {0, 0, width, height};
}

// The edge pixels run on into the gutter, so filtering does not fade a sprite's edge.
void Paste(const Bitmap& from, PixelRect area, Bitmap& into) {
  for (int y = -kGutter; y < area.height + kGutter; ++y) {
    for (int x = -kGutter; x < area.width + kGutter; ++x) {
      const auto pixel =
          from.At(std::clamp(x, 0, area.width - 1), std::clamp(y, 0, area.height - 1));
      // `x` is negative in the left gutter. It wraps when converted to unsigned, but the sum comes
      // out right, since `area.x` is at least `kGutter`.
      const std::size_t at = static_cast<std::size_t>(area.y + y) * into.width + area.x + x;
      std::ranges::copy(pixel, into.rgba.data() + at * Bitmap::kChannels);
    }
  }
}

}  // namespace

// Members are set in the order of their declaration, so `_uv` has to ask `_texture`: the parameter
// has been moved from by then.
Sprite::Sprite(std::string name, TexturePtr texture, PixelRect area, SpriteStyle style)
    : Asset(std::move(name)),
      _texture(std::move(texture)),
      _area(area),
      _uv(_texture->Uv(area)),
      _style(style) {}

AssetPtr<Sprite> Sprite::Decode(const AssetSource& source) {
  // There is a first one, as `ReadSprites` throws when it finds none. Given an atlas, this drops
  // the other sprites.
  return ReadSprites(source).front();
}

AssetPtr<Sprite> Sprite::FromTexture(TexturePtr texture, SpriteStyle style) {
  // Measured before the call below moves `texture` away.
  const PixelRect whole{0, 0, texture->Width(), texture->Height()};
  return std::make_shared<Sprite>("", std::move(texture), whole, style);
}

SpriteAtlas::SpriteAtlas(std::string name, std::vector<AssetPtr<Sprite>> sprites)
    : Asset(std::move(name)), _sprites(std::move(sprites)) {}

AssetPtr<SpriteAtlas> SpriteAtlas::Decode(const AssetSource& source) {
  return std::make_shared<SpriteAtlas>(source.name, ReadSprites(source));
}

AssetPtr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  // When several sprites share a name, the first is found.
  const auto found = std::ranges::find(_sprites, name, &Sprite::Name);
  return found == _sprites.end() ? nullptr : *found;
}

Bytes EncodeSprite(const Bitmap& bitmap, const SpriteStyle& style) {
  // The empty name makes the sprite take its asset's name when it is read.
  const Record whole{"", {0, 0, bitmap.width, bitmap.height}, style};
  return Encode({&whole, 1}, bitmap);
}

Bytes EncodeSpriteAtlas(std::span<const AtlasEntry> entries) {
  std::vector<Record> records;
  for (const AtlasEntry& entry : entries) {
    records.push_back({entry.name, {0, 0, entry.bitmap.width, entry.bitmap.height}, entry.style});
  }
  // Also writes each record's place, which `Paste` and `Encode` need below.
  const PixelRect whole = Pack(records);
  if (!Bitmap::FitsLimits(whole.width, whole.height)) {
    throw AssetError("the sprites do not fit on one atlas");
  }
  Bitmap bitmap = Bitmap::Blank(whole.width, whole.height);
  for (std::size_t i = 0; i < entries.size(); ++i)
    Paste(entries[i].bitmap, records[i].area, bitmap);
  return Encode(records, bitmap);
}

}  // namespace ostrel
