/*
 * Keeps a picture's pixels in memory and remembers which rows changed, so that a copy elsewhere
 * can be refreshed by rows. Pixels arrive whole through FromBitmap or piecewise through Update,
 * which widens a single range of rows; TakeChangedRows hands that range over and clears it.
 * FromBitmap multiplies alpha in and ToBitmap divides it out, while Update copies bytes as they
 * come.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace ostrel {

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw std::invalid_argument(fmt::format("a texture cannot be {} x {}", width, height));
  }
}

// A page's pictures often go together, and unmapping each of them interrupts every thread.
Texture::~Texture() {
  DisposeOfPixels(std::move(_pixels));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format) {
  // The constructor is private, out of reach of make_shared.
  std::shared_ptr<Texture> texture(new Texture(width, height, format));
  if (format != Format::Target) {
    texture->_pixels.resize(static_cast<std::size_t>(width) * height * texture->BytesPerPixel());
  }
  return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  std::shared_ptr<Texture> texture(new Texture(bitmap.width, bitmap.height, Format::Rgba));
  MultiplyAlpha(bitmap.rgba);
  texture->_pixels = std::move(bitmap.rgba);
  texture->_hasMipmaps = true;
  return texture;
}

Bitmap Texture::ToBitmap() const {
  if (_format != Format::Rgba) throw std::logic_error("the texture has no colour pixels");
  Bitmap bitmap{_width, _height, _pixels};
  DivideAlpha(bitmap.rgba);
  return bitmap;
}

void Texture::Update(PixelRect area, ByteView pixels, int stride) {
  if (area.width <= 0 || area.height <= 0) return;
  const std::size_t pixel = BytesPerPixel();
  const std::size_t row = area.width * pixel;
  const std::size_t step = stride > 0 ? stride : row;
  // The last row needs only its own bytes: 3 rows of 40 bytes at a stride of 64 take 2 * 64 + 40 =
  // 168.
  if (_format == Format::Target || area.x < 0 || area.y < 0 || area.x + area.width > _width ||
      area.y + area.height > _height || pixels.size() < step * (area.height - 1) + row) {
    throw std::out_of_range("the pixels do not fit the texture");
  }
  for (std::size_t y = 0; y < static_cast<std::size_t>(area.height); ++y) {
    std::copy_n(pixels.data() + y * step, row,
                _pixels.data() + ((area.y + y) * _width + area.x) * pixel);
  }

  // An empty range must start here, or its 0 would pull the range up to the top row. Rows 10 to 13
  // and then 20 to 21 give first 10 and count 12, with the rows between included.
  if (_changed.count == 0) _changed.first = area.y;
  const int end = std::max(_changed.first + _changed.count, area.y + area.height);
  _changed.first = std::min(_changed.first, area.y);
  _changed.count = end - _changed.first;
}

Rect Texture::Uv(PixelRect area) const {
  const Vec2 size = Size();
  // The lower edge goes into `min`: at height 100, y 20 and height 30 give 0.5 and 0.2, or 0.5 and
  // 0.8 for a target.
  Rect uv{{area.x / size.x, (area.y + area.height) / size.y},
          {(area.x + area.width) / size.x, area.y / size.y}};
  // Pictures are stored from the top, but a camera fills its target from the bottom.
  if (_format == Format::Target) uv = {{uv.min.x, 1 - uv.min.y}, {uv.max.x, 1 - uv.max.y}};
  return uv;
}

Texture::Rows Texture::TakeChangedRows() const {
  return std::exchange(_changed, {});
}

}  // namespace ostrel
