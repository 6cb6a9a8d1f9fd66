// Pixels in memory, and their way to and from picture files.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/os/heap.h"

namespace ostrel {

// Pixels outlive the work that decodes them, so they are mapped apart from the heaps.
using PixelBytes = std::vector<std::uint8_t, MappedAllocator<std::uint8_t>>;

// Rows run from the top; a pixel is red, green, blue and alpha, with the alpha not multiplied in.
struct Bitmap {
  static constexpr int kChannels = 4;
  // What every graphics driver that we run on can hold.
  static constexpr int kMaxSide = 8192;
  // More than any picture that the game shows: its screens are drawn at 1280 by 720, and its
  // largest pictures are backdrops of 1920 by 1080 or 2560 by 720. A picture of more pixels is
  // refused before its memory is taken.
  static constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

  // Whether a picture of these sides can be held: neither side nor their product is too large.
  static bool FitsLimits(std::int64_t width, std::int64_t height) {
    return width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
  }

  int width = 0;
  int height = 0;
  PixelBytes rgba;

  static Bitmap Blank(int width, int height);
  std::array<std::uint8_t, kChannels> At(int x, int y) const;
};

// Reads a PNG or WebP file. Throws AssetError.
Bitmap DecodePicture(ByteView file);
Bytes EncodePng(const Bitmap& bitmap);

// Frees pixels that are mapped on their own on a worker, since unmapping them would stall the
// main thread; smaller ones go at once.
void DisposeOfPixels(PixelBytes pixels);

void MultiplyAlpha(std::span<std::uint8_t> rgba);
void DivideAlpha(std::span<std::uint8_t> rgba);

}  // namespace ostrel
