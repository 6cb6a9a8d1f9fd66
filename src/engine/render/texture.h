// A picture that can be drawn. It lives in memory; the renderer makes its own copy when needed.
#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace ostrel {

// A part of a texture in pixels, counted from its top left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

// Always held by a shared pointer, which tells the renderer when to drop its copy.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Format {
    // Four bytes a pixel, with the alpha multiplied in.
    Rgba,
    // One byte a pixel: how much of it the drawing colour covers. For glyphs.
    Coverage,
    // No pixels in memory: a camera draws into it.
    Target,
  };

  struct Rows {
    int first = 0;
    int count = 0;
  };

  // A transparent texture, to be filled with `Update` or by a camera.
  static std::shared_ptr<Texture> Create(int width, int height, Format format = Format::Rgba);
  // A picture that stays smooth however small it is drawn.
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  Format PixelFormat() const { return _format; }
  bool HasMipmaps() const { return _hasMipmaps; }
  int BytesPerPixel() const { return _format == Format::Coverage ? 1 : Bitmap::kChannels; }
  // Rows from the top.
  ByteView Pixels() const { return _pixels; }
  // For a texture of the format `Rgba`.
  Bitmap ToBitmap() const;

  // Replaces `area` with `pixels`, whose rows run from the top and lie `stride` bytes apart
  // (0: without gaps).
  void Update(PixelRect area, ByteView pixels, int stride = 0);
  void Update(ByteView pixels, int stride = 0) { Update({0, 0, _width, _height}, pixels, stride); }

  // The texture coordinates that show `area` upright: `min` is its lower left corner's.
  Rect Uv(PixelRect area) const;
  Rect Uv() const { return Uv({0, 0, _width, _height}); }

  // For the renderer: the rows that changed since it last asked.
  Rows TakeChangedRows() const;

 private:
  Texture(int width, int height, Format format);

  int _width;
  int _height;
  Format _format;
  bool _hasMipmaps = false;
  PixelBytes _pixels;
  mutable Rows _changed;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace ostrel
