// Decodes the pictures of a movie, in any order.
#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/video/color_converter.h"
#include "engine/video/movie_file.h"

namespace ostrel {

class Codec;

// For one thread at a time.
class MovieDecoder {
 public:
  explicit MovieDecoder(std::shared_ptr<const MovieFile> movie);
  ~MovieDecoder();

  // Cheapest for the frame after the last one asked for. Throws AssetError.
  Bitmap Decode(int frame);

 private:
  const AVFrame& DecodePacket(int frame);

  std::shared_ptr<const MovieFile> _movie;
  std::unique_ptr<Codec> _codec;
  ColorConverter _converter;
  int _nextFrame = 0;
};

}  // namespace ostrel
