/*
 * Encodes a recording with Opus and writes the clip file: length, lead-in and loop, then the peak
 * levels, then the packets. Samples go in by blocks of one packet, and the packets are gathered
 * first because their count is written ahead of them.
 */
#include "engine/audio/clip_encoder.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/codec.h"
#include "engine/audio/media_file.h"

namespace ostrel {
namespace {

constexpr int kBitsPerChannel = 64'000;
// At this bit rate more effort cannot be heard.
constexpr int kEffort = 3;
constexpr int kPacketFrames = AudioClip::kPacketFrames;

Bytes MeasureLevels(const Recording& recording) {
  // One level covers the samples of all channels in one packet's length of the recording, counted
  // without the lead-in. The last part may be shorter.
  const std::size_t samplesPerLevel = std::size_t{kPacketFrames} * recording.channels;
  Bytes levels;
  for (std::span rest(recording.samples); !rest.empty();) {
    const auto part = rest.first(std::min(rest.size(), samplesPerLevel));
    const auto [low, high] = std::ranges::minmax(part);
    // The loudest point may be a negative one: samples from -0.8 to 0.5 give 0.8. Overshoot beyond
    // 1 is capped, so no level exceeds kFullLevel.
    const float peak = std::min(std::max(-low, high), 1.0f);
    levels.push_back(static_cast<std::uint8_t>(std::lround(peak * AudioClip::kFullLevel)));
    rest = rest.subspan(part.size());
  }
  return levels;
}

// Past the end the codec is shown what will be heard next, so that a loop has no seam.
void FillPacket(const Recording& recording, FrameCount first, float* out) {
  const FrameCount frames = recording.Frames();
  for (FrameCount frame = first; frame < first + kPacketFrames; ++frame) {
    // In a recording of 1000 frames that loops from 200 to 1000, frame 1003 is taken from 203.
    // Without a loop the source stays past the end and silence is written.
    const FrameCount source = frame < frames ? frame : WrapIntoLoop(frame, recording.loop);
    for (int channel = 0; channel < recording.channels; ++channel) {
      *out++ = source < frames ? recording.samples[source * recording.channels + channel] : 0;
    }
  }
}

}  // namespace

Bytes EncodeClip(const Recording& recording) {
  Codec codec(avcodec_find_encoder_by_name("libopus"), [&](AVCodecContext& context) {
    context.sample_rate = kSampleRate;
    context.time_base = {1, kSampleRate};
    context.sample_fmt = AV_SAMPLE_FMT_FLT;
    context.bit_rate = std::int64_t{kBitsPerChannel} * recording.channels;
    context.compression_level = kEffort;
    av_channel_layout_default(&context.ch_layout, recording.channels);
  });
  // The encoder's output lags by this many frames. The value is known once the codec is open, and
  // it is stored so that ClipDecoder can skip them.
  const FrameCount leadIn = codec.Context().initial_padding;

  std::vector<Bytes> packets;
  const auto keep = [&](const AVPacket& packet) {
    packets.emplace_back(packet.data, packet.data + packet.size);
  };
  // Runs on by the lead-in, or the last samples would be lost in the lag. If packets had 960
  // frames, 1900 frames with a lead-in of 312 would take three blocks, not two.
  for (FrameCount first = 0; first < recording.Frames() + leadIn; first += kPacketFrames) {
    FillPacket(recording, first, reinterpret_cast<float*>(codec.BlankFrame().data[0]));
    codec.Encode(keep);
  }
  codec.Finish(keep);

  // The file has no separate mark for a missing loop; the default one is written in its place.
  const AudioLoop loop = recording.loop.value_or(AudioLoop{});
  MediaWriter writer(AudioClip::kFileTag);
  writer.Number(recording.Frames());
  writer.Number(leadIn);
  writer.Number(loop.start);
  writer.Number(loop.end);
  writer.Block(MeasureLevels(recording));
  writer.Number(std::ssize(packets));
  for (const Bytes& packet : packets) writer.Block(packet);
  return writer.Finish();
}

}  // namespace ostrel
