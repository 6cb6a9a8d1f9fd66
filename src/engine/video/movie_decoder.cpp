/*
 * Decodes any frame of a VP9 movie by starting from a key frame, or from where the last call
 * stopped if that is nearer, and decoding all packets up to the one wanted.
 */
#include "engine/video/movie_decoder.h"

#include <fmt/format.h>

#include "engine/audio/codec.h"

namespace ostrel {

MovieDecoder::MovieDecoder(std::shared_ptr<const MovieFile> movie)
    : _movie(std::move(movie)),
      _codec(std::make_unique<Codec>(
          avcodec_find_decoder(AV_CODEC_ID_VP9), [](AVCodecContext& context) {
            context.max_pixels = MovieFormat::kMaxSide * MovieFormat::kMaxSide;
          })) {}

MovieDecoder::~MovieDecoder() = default;

Bitmap MovieDecoder::Decode(int frame) {
  // With key frames at 0 and 30 and `_nextFrame` at 11, frame 12 starts from 11, frame 35 from 30
  // and frame 10 from 0.
  int first = frame;
  while (first != _nextFrame && !_movie->packets[first].isKey) --first;
  for (int skipped = first; skipped < frame; ++skipped) DecodePacket(skipped);
  return _converter.ToBitmap(DecodePacket(frame));
}

const AVFrame& MovieDecoder::DecodePacket(int frame) {
  const AVFrame* picture = _codec->Decode(_movie->packets[frame].bytes);
  if (picture == nullptr || picture->format != AV_PIX_FMT_YUV420P ||
      picture->width != _movie->format.width || picture->height != _movie->format.height) {
    // Makes the next call start from a key frame or from frame 0, not from the failed state.
    _nextFrame = 0;
    throw AssetError(
        fmt::format("The movie {} is damaged: frame {} cannot be decoded", _movie->name, frame));
  }
  _nextFrame = frame + 1;
  return *picture;
}

}  // namespace ostrel
