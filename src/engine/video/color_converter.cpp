/*
 * Converts pictures with libswscale, keeping one context that both directions share and that is
 * made anew when the size or the direction changes. The size stays the same; only the pixel format
 * changes.
 */
#include "engine/video/color_converter.h"

#include <array>
#include <new>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace ostrel {
namespace {

// The vector code may touch this many bytes past the last row.
constexpr std::size_t kSlack = 64;

void Configure(SwsContext*& context, const AVFrame& frame, AVPixelFormat from, AVPixelFormat to) {
  // The call frees the old context when it does not fit, so its result must replace the pointer,
  // even when it is null.
  context =
      sws_getCachedContext(context, frame.width, frame.height, from, frame.width, frame.height, to,
                           SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr, nullptr);
  if (context == nullptr) throw std::bad_alloc();
}

}  // namespace

ColorConverter::~ColorConverter() {
  sws_freeContext(_context);
}

Bitmap ColorConverter::ToBitmap(const AVFrame& frame) {
  Configure(_context, frame, AV_PIX_FMT_YUV420P, AV_PIX_FMT_RGBA);
  // RGBA lies in a single plane, so the other three entries stay zero.
  const std::array<int, 4> strides{frame.width * Bitmap::kChannels};
  const std::size_t size = static_cast<std::size_t>(strides[0]) * frame.height;
  Bitmap bitmap{.width = frame.width, .height = frame.height, .rgba = PixelBytes(size + kSlack)};
  const std::array<std::uint8_t*, 4> planes{bitmap.rgba.data()};
  sws_scale(_context, frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
  // Drops the slack, so that the bitmap holds its pixels only.
  bitmap.rgba.resize(size);
  return bitmap;
}

// Writes into the frame's own planes, which the caller must have allocated.
void ColorConverter::ToFrame(const Bitmap& bitmap, AVFrame& frame) {
  Configure(_context, frame, AV_PIX_FMT_RGBA, AV_PIX_FMT_YUV420P);
  // A copy, because the bitmap is const and has no slack of its own.
  PixelBytes padded = bitmap.rgba;
  padded.resize(padded.size() + kSlack);
  const std::array<int, 4> strides{bitmap.width * Bitmap::kChannels};
  const std::array<const std::uint8_t*, 4> planes{padded.data()};
  sws_scale(_context, planes.data(), strides.data(), 0, frame.height, frame.data, frame.linesize);
}

}  // namespace ostrel
