/*
 * Wraps an FFmpeg context with one frame and one packet that its calls reuse. Decode sends a
 * packet and takes back at most one frame. To encode, the caller fills the frame from BlankFrame,
 * calls Encode, and repeats this until Finish ends the stream. Setup and encoding errors throw,
 * while a packet that the decoder rejects gives null.
 */
#include "engine/audio/codec.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrel {
namespace {

void Check(int result, std::string_view step) {
  if (result >= 0) return;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  av_strerror(result, reason.data(), reason.size());
  throw std::runtime_error(fmt::format("FFmpeg cannot {}: {}", step, reason.data()));
}

}  // namespace

Codec::Codec(const AVCodec* codec, const std::function<void(AVCodecContext&)>& configure)
    : _context(avcodec_alloc_context3(codec)),
      _frame(av_frame_alloc()),
      _packet(av_packet_alloc()) {
  static std::once_flag silenced;
  // The log level belongs to the whole process, so it is set once, whichever thread makes the
  // first codec.
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  if (codec == nullptr) throw std::runtime_error("FFmpeg was built without Opus or VP9");
  // Frame threads would hand frames back some packets late, and Decode counts on getting each
  // packet's frame at once.
  _context->thread_count = 1;
  _context->flags |= AV_CODEC_FLAG_BITEXACT;
  configure(*_context);
  Check(avcodec_open2(_context.get(), codec, nullptr), "open a codec");
}

const AVFrame* Codec::Decode(ByteView packet) {
  // An empty packet would tell the decoder that the stream has ended.
  if (packet.empty()) return nullptr;
  // The copy gives the data the zeroed padding that FFmpeg's decoders need, as they may read past
  // the end.
  Check(av_new_packet(_packet.get(), static_cast<int>(packet.size())), "make a packet");
  std::ranges::copy(packet, _packet->data);
  const int result = avcodec_send_packet(_context.get(), _packet.get());
  av_packet_unref(_packet.get());
  if (result < 0 || avcodec_receive_frame(_context.get(), _frame.get()) < 0) return nullptr;
  return _frame.get();
}

AVFrame& Codec::BlankFrame() {
  // The encoder may still hold a reference to the last frame's buffer, so that one is let go and a
  // new one is made instead of being overwritten.
  av_frame_unref(_frame.get());
  _frame->pts = _nextTimestamp;
  if (_context->codec_type == AVMEDIA_TYPE_AUDIO) {
    _frame->format = _context->sample_fmt;
    _frame->nb_samples = _context->frame_size;
    Check(av_channel_layout_copy(&_frame->ch_layout, &_context->ch_layout), "copy a layout");
    // Sound timestamps count samples and pictures count by one: with a frame size of 960 they run
    // 0, 960, 1920.
    _nextTimestamp += _context->frame_size;
  } else {
    _frame->format = _context->pix_fmt;
    _frame->width = _context->width;
    _frame->height = _context->height;
    ++_nextTimestamp;
  }
  // The buffer's size follows from the format and dimensions, so these must be set first.
  Check(av_frame_get_buffer(_frame.get(), 0), "make a frame");
  return *_frame;
}

void Codec::Encode(const std::function<void(const AVPacket&)>& onPacket) {
  Send(_frame.get(), onPacket);
}

void Codec::Finish(const std::function<void(const AVPacket&)>& onPacket) {
  // A null frame tells the encoder that the stream is over; it takes no more frames afterwards.
  Send(nullptr, onPacket);
}

void Codec::Send(const AVFrame* frame, const std::function<void(const AVPacket&)>& onPacket) {
  // One frame may yield no packet or several. Each is valid only inside `onPacket`, since the next
  // receive reuses it, so the callback must copy what it keeps.
  Check(avcodec_send_frame(_context.get(), frame), "encode");
  while (avcodec_receive_packet(_context.get(), _packet.get()) >= 0) onPacket(*_packet);
}

}  // namespace ostrel
