// One encoder or decoder of FFmpeg's, for the sound and movie code. Include it from .cpp files
// only.
#pragma once

#include <functional>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "engine/core/bytes.h"

namespace ostrel {

class Codec {
 public:
  // `configure` fills the context before it is opened. Throws when FFmpeg refuses.
  Codec(const AVCodec* codec, const std::function<void(AVCodecContext&)>& configure);

  const AVCodecContext& Context() const { return *_context; }

  // The packet's frame, valid until the next call; null when the packet is damaged.
  const AVFrame* Decode(ByteView packet);
  // Forgets the earlier packets, after a seek.
  void Reset() { avcodec_flush_buffers(_context.get()); }

  // The frame to fill for the next `Encode`.
  AVFrame& BlankFrame();
  void Encode(const std::function<void(const AVPacket&)>& onPacket);
  // Hands over what the encoder still holds.
  void Finish(const std::function<void(const AVPacket&)>& onPacket);

 private:
  struct Free {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  };

  void Send(const AVFrame* frame, const std::function<void(const AVPacket&)>& onPacket);

  std::unique_ptr<AVCodecContext, Free> _context;
  std::unique_ptr<AVFrame, Free> _frame;
  std::unique_ptr<AVPacket, Free> _packet;
  std::int64_t _nextTimestamp = 0;
};

}  // namespace ostrel
