#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/core/asset.h"
#include "engine/core/worker.h"
#include "engine/render/png_reader.h"

namespace ostrel {
namespace {

struct Free {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

AVCodecID CodecOf(ByteView file) {
  const std::string_view text = AsText(file);
  if (text.starts_with("\x89PNG")) return AV_CODEC_ID_PNG;
  if (text.size() > 12 && text.starts_with("RIFF") && text.substr(8, 4) == "WEBP") {
    return AV_CODEC_ID_WEBP;
  }
  throw AssetError("the picture is neither PNG nor WebP");
}

// A WebP file's chunks give its size, which the library would take the memory for before it reads
// a pixel. A few bytes cannot hold a large picture, so a claim that its file could not hold is
// refused first: no encoder packs the pixels of a picture worth showing tighter than deflate packs
// a PNG's at best, 1032 to 1. The library sizes its frame by the picture chunk, wherever it lies,
// not by an extended file's canvas, so every chunk that states a size is checked.
void CheckWebPSides(std::int64_t width, std::int64_t height, std::size_t fileSize) {
  constexpr std::size_t kMostInflation = 1032;
  if (!Bitmap::FitsLimits(width, height)) throw AssetError("the picture is too large");
  if (width * height * Bitmap::kChannels > static_cast<std::int64_t>(kMostInflation * fileSize)) {
    throw AssetError("the picture is damaged: it claims more pixels than its file could hold");
  }
}

constexpr std::size_t kWebPFirstChunk = 12;
constexpr std::size_t kWebPChunkHeader = 8;

// The length that the chunk at `at` declares for its data.
std::uint32_t WebPChunkLength(ByteView file, std::size_t at) {
  std::uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= std::uint32_t{file[at + 4 + i]} << (8 * i);
  return length;
}

// The sides that the chunk at `at` states, or none for a chunk that states none.
std::optional<std::pair<std::int64_t, std::int64_t>> WebPChunkSides(ByteView file, std::size_t at) {
  const std::size_t data = at + kWebPChunkHeader;
  const std::uint32_t length = WebPChunkLength(file, at);
  const auto bits = [&](std::size_t offset, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint32_t{file[data + offset + i]} << (8 * i);
    return value;
  };
  const auto damaged = [] { return AssetError("the picture is damaged"); };
  // Both the file and the chunk's declared length must hold the header of its kind. The library
  // reads a whole header whatever length its chunk declares, and goes on after it; so a chunk too
  // short for its header would have this check read on inside it, and miss the chunk that the
  // library reads next.
  const auto require = [&](std::size_t header) {
    if (file.size() < data + header) throw damaged();
    if (length < header)
      throw AssetError("the picture is damaged: a chunk is too short for its kind");
  };

  const std::string_view chunk = AsText(file).substr(at, 4);
  if (chunk == "VP8 ") {
    // A key frame's three bytes of tag and its start code, then 14 bits of each side.
    require(10);
    if (bits(3, 3) != 0x2A019D) throw damaged();
    return std::pair{std::int64_t{bits(6, 2) & 0x3FFF}, std::int64_t{bits(8, 2) & 0x3FFF}};
  }
  if (chunk == "VP8L") {
    // A signature byte, then 14 bits of each side less one.
    require(5);
    if (bits(0, 1) != 0x2F) throw damaged();
    return std::pair{std::int64_t{(bits(1, 4) & 0x3FFF) + 1},
                     std::int64_t{(bits(1, 4) >> 14 & 0x3FFF) + 1}};
  }
  if (chunk == "VP8X") {
    // Four bytes of flags, then 24 bits of each side less one.
    require(10);
    return std::pair{std::int64_t{bits(4, 3) + 1}, std::int64_t{bits(7, 3) + 1}};
  }
  return std::nullopt;
}

// Each chunk is read by its declared length, as the library reads it.
void CheckWebPClaim(ByteView file) {
  // The file must start with a picture or a canvas.
  if (file.size() < kWebPFirstChunk + kWebPChunkHeader || !WebPChunkSides(file, kWebPFirstChunk)) {
    throw AssetError("the picture is damaged");
  }
  for (std::size_t at = kWebPFirstChunk; at + kWebPChunkHeader <= file.size();) {
    if (const auto sides = WebPChunkSides(file, at)) {
      CheckWebPSides(sides->first, sides->second, file.size());
    }
    const std::uint32_t length = WebPChunkLength(file, at);
    // A chunk's data is padded to an even length.
    const std::uint64_t next = std::uint64_t{at} + kWebPChunkHeader + length + (length & 1);
    if (next >= file.size()) break;
    at = static_cast<std::size_t>(next);
  }
}

Owned<AVFrame> DecodeFrame(ByteView file) {
  if (CodecOf(file) == AV_CODEC_ID_WEBP) CheckWebPClaim(file);
  const AVCodec* codec = avcodec_find_decoder(CodecOf(file));
  const Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
  context->max_pixels = Bitmap::kMaxPixels;
  context->err_recognition = AV_EF_EXPLODE;
  // The exception says what is wrong; the library need not print it as well.
  context->log_level_offset = AV_LOG_TRACE;

  const Owned<AVPacket> packet(av_packet_alloc());
  if (av_new_packet(packet.get(), static_cast<int>(file.size())) < 0) {
    throw AssetError("the picture is too large");
  }
  std::ranges::copy(file, packet->data);

  Owned<AVFrame> frame(av_frame_alloc());
  if (avcodec_open2(context.get(), codec, nullptr) < 0 ||
      avcodec_send_packet(context.get(), packet.get()) < 0 ||
      avcodec_receive_frame(context.get(), frame.get()) < 0) {
    throw AssetError("the picture is damaged");
  }
  if (!Bitmap::FitsLimits(frame->width, frame->height)) {
    throw AssetError("the picture is too large");
  }
  return frame;
}

// Goes through a frame of the library's own, because its converters write past the end of a row.
// Each thread keeps its converter for the next picture of the same size and format: making one
// takes many small blocks, which would lie among the pictures that outlive the decoding.
Owned<AVFrame> ToRgba(Owned<AVFrame> frame) {
  if (frame->format == AV_PIX_FMT_RGBA) return frame;
  thread_local Owned<SwsContext> converter;
  converter.reset(sws_getCachedContext(
      converter.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
      frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  Owned<AVFrame> rgba(av_frame_alloc());
  if (!converter || sws_scale_frame(converter.get(), rgba.get(), frame.get()) < 0) {
    throw AssetError("the picture's colour format is not supported");
  }
  return rgba;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height) {
  return {width, height, PixelBytes(static_cast<std::size_t>(width) * height * kChannels)};
}

std::array<std::uint8_t, Bitmap::kChannels> Bitmap::At(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * kChannels;
  return {rgba.at(at), rgba.at(at + 1), rgba.at(at + 2), rgba.at(at + 3)};
}

Bitmap DecodePicture(ByteView file) {
  if (CodecOf(file) == AV_CODEC_ID_PNG) return ReadPng(file);
  const Owned<AVFrame> frame = ToRgba(DecodeFrame(file));
  Bitmap bitmap = Bitmap::Blank(frame->width, frame->height);
  const std::ptrdiff_t row = bitmap.width * Bitmap::kChannels;
  for (std::ptrdiff_t y = 0; y < bitmap.height; ++y) {
    std::copy_n(frame->data[0] + y * frame->linesize[0], row, bitmap.rgba.data() + y * row);
  }
  return bitmap;
}

Bytes EncodePng(const Bitmap& bitmap) {
  constexpr int kQuickCompression = 3;
  constexpr const char* kPredictFromAbove = "up";
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
  const Owned<AVCodecContext> context(avcodec_alloc_context3(codec));
  const Owned<AVFrame> frame(av_frame_alloc());
  frame->width = context->width = bitmap.width;
  frame->height = context->height = bitmap.height;
  frame->format = context->pix_fmt = AV_PIX_FMT_RGBA;
  frame->data[0] = const_cast<std::uint8_t*>(bitmap.rgba.data());
  frame->linesize[0] = bitmap.width * Bitmap::kChannels;
  context->time_base = {1, 1};
  context->compression_level = kQuickCompression;
  av_opt_set(context->priv_data, "pred", kPredictFromAbove, 0);

  const Owned<AVPacket> packet(av_packet_alloc());
  if (avcodec_open2(context.get(), codec, nullptr) < 0 ||
      avcodec_send_frame(context.get(), frame.get()) < 0 ||
      avcodec_receive_packet(context.get(), packet.get()) < 0) {
    throw std::runtime_error("the picture cannot be written as PNG");
  }
  return {packet->data, packet->data + packet->size};
}

void DisposeOfPixels(PixelBytes pixels) {
  if (pixels.size() >= kSmallestMappedBlock) DisposeOnWorker(std::move(pixels));
}

void MultiplyAlpha(std::span<std::uint8_t> rgba) {
  std::uint8_t* const end = rgba.data() + rgba.size();
  for (std::uint8_t* pixel = rgba.data(); pixel < end; pixel += Bitmap::kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

void DivideAlpha(std::span<std::uint8_t> rgba) {
  std::uint8_t* const end = rgba.data() + rgba.size();
  for (std::uint8_t* pixel = rgba.data(); pixel < end; pixel += Bitmap::kChannels) {
    const unsigned alpha = pixel[3];
    if (alpha == 0 || alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] =
          static_cast<std::uint8_t>(std::min(255u, (pixel[channel] * 255u + alpha / 2) / alpha));
    }
  }
}

}  // namespace ostrel
