/*
 * Fills a buffer with stereo samples by walking a position through the clip. Read wraps the
 * position into the loop and has MoveToPacket bring the decoder to the packet that holds it. The
 * decoded packet is kept between calls, so small reads in a row share it.
 */
#include "engine/audio/clip_decoder.h"

#include <algorithm>

#include "engine/audio/codec.h"

namespace ostrel {
namespace {

constexpr int kPacketFrames = AudioClip::kPacketFrames;
// Each packet builds on those before it; after this many the decoder has settled.
constexpr int kRunUpPackets = 8;

// Opus decodes a mono stream to both channels when asked for stereo.
void ConfigureStereo(AVCodecContext& context) {
  context.sample_rate = kSampleRate;
  context.request_sample_fmt = AV_SAMPLE_FMT_FLT;
  av_channel_layout_default(&context.ch_layout, kOutputChannels);
}

}  // namespace

ClipDecoder::ClipDecoder(ClipRange range)
    : _range(std::move(range)),
      _codec(std::make_unique<Codec>(avcodec_find_decoder_by_name("libopus"), ConfigureStereo)),
      _position(_range.start) {}

ClipDecoder::~ClipDecoder() = default;

std::size_t ClipDecoder::Read(std::span<float> stereo) {
  const FrameCount wanted = std::ssize(stereo) / kOutputChannels;
  FrameCount written = 0;
  while (written < wanted) {
    _position = WrapIntoLoop(_position, _range.loop);
    if (_position >= _range.End()) break;

    // The coded stream starts with the encoder's lead-in, which is skipped here. If packets had
    // 960 frames and the lead-in 312, position 1000 would be coded frame 1312: packet 1, offset
    // 352.
    const FrameCount coded = _position + _range.clip->LeadIn();
    const FrameCount offset = coded % kPacketFrames;
    MoveToPacket(coded / kPacketFrames);
    // Stops at whichever comes first: a full buffer, the end of the packet or the end of the
    // range. At a loop's end the next turn wraps the position.
    const FrameCount count =
        std::min({wanted - written, kPacketFrames - offset, _range.End() - _position});
    std::copy_n(&_samples[offset * kOutputChannels], count * kOutputChannels,
                &stereo[written * kOutputChannels]);
    written += count;
    _position += count;
  }
  return written;
}

void ClipDecoder::MoveToPacket(FrameCount index) {
  // A short step forward is decoded through; a step back or a longer one restarts with a run-up.
  // From packet 3 to 20, `_packet` becomes 11 and packets 12 to 20 are decoded. For a target of 5
  // the run-up begins at packet 0.
  if (index < _packet || index > _packet + kRunUpPackets) {
    _codec->Reset();
    _packet = std::max<FrameCount>(index - kRunUpPackets, 0) - 1;
  }
  while (_packet < index) DecodePacket(++_packet);
}

void ClipDecoder::DecodePacket(FrameCount index) {
  const AVFrame* frame = _codec->Decode(_range.clip->Packets()[index]);
  if (frame == nullptr || frame->nb_samples != kPacketFrames) {
    _samples.fill(0);
    return;
  }
  std::copy_n(reinterpret_cast<const float*>(frame->data[0]), _samples.size(), _samples.begin());
}

}  // namespace ostrel
