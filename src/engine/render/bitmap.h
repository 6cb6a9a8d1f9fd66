// Pixels in memory, and their way to and from picture files.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/bytes.h"

namespace ostrel {

// Rows run from the top; a pixel is red, green, blue and alpha, with the alpha not multiplied in.
struct Bitmap {
  static constexpr int kChannels = 4;
  // What every graphics driver that we run on can hold.
  static constexpr int kMaxSide = 8192;

  int width = 0;
  int height = 0;
  Bytes rgba;

  static Bitmap Blank(int width, int height);
  std::array<std::uint8_t, kChannels> At(int x, int y) const;
};

// Reads a PNG or WebP file. Throws AssetError.
Bitmap DecodePicture(ByteView file);
Bytes EncodePng(const Bitmap& bitmap);

void MultiplyAlpha(std::span<std::uint8_t> rgba);
void DivideAlpha(std::span<std::uint8_t> rgba);

}  // namespace ostrel
