// Converts between a bitmap's RGBA and the planar colours of a movie's frames.
#pragma once

#include "engine/render/bitmap.h"

struct AVFrame;
struct SwsContext;

namespace ostrel {

class ColorConverter {
 public:
  ColorConverter() = default;
  ColorConverter(const ColorConverter&) = delete;
  ColorConverter& operator=(const ColorConverter&) = delete;
  ~ColorConverter();

  Bitmap ToBitmap(const AVFrame& frame);
  // The two must be of one size.
  void ToFrame(const Bitmap& bitmap, AVFrame& frame);

 private:
  SwsContext* _context = nullptr;
};

}  // namespace ostrel
