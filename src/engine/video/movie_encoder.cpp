/*
 * Turns drawn pictures into VP9 packets. Each picture is drawn, converted into the codec's own
 * frame and encoded before the next is asked for, so the loop holds one bitmap at a time. The
 * packets are copied out in the order the codec hands them over.
 */
#include "engine/video/movie_encoder.h"

extern "C" {
#include <libavutil/opt.h>
}

#include "engine/audio/codec.h"
#include "engine/video/color_converter.h"

namespace ostrel {
namespace {

// A seek decodes at most this many frames.
constexpr int kKeyInterval = 48;
constexpr int kQuantizer = 26;
constexpr int kFastestSpeed = 8;

void Configure(AVCodecContext& context, const MovieFormat& format) {
  context.width = format.width;
  context.height = format.height;
  context.pix_fmt = AV_PIX_FMT_YUV420P;
  // A tick is one frame: a framerateN of 30000 gives 1000/30000, a thirtieth of a second.
  context.time_base = {MovieFormat::kFramerateD, format.framerateN};
  context.gop_size = kKeyInterval;
  // Zero makes libvpx-vp9 hold the quality set by crf and let the size vary.
  context.bit_rate = 0;
  av_opt_set_int(context.priv_data, "crf", kQuantizer, 0);
  av_opt_set(context.priv_data, "deadline", "realtime", 0);
  av_opt_set_int(context.priv_data, "cpu-used", kFastestSpeed, 0);
  // Without hidden frames, packet n is picture n.
  av_opt_set_int(context.priv_data, "lag-in-frames", 0, 0);
}

}  // namespace

std::vector<MoviePacket> EncodeMovie(const MovieFormat& format, int frameTotal,
                                     const std::function<Bitmap(int frame)>& draw) {
  Codec codec(avcodec_find_encoder_by_name("libvpx-vp9"),
              [&](AVCodecContext& context) { Configure(context, format); });
  ColorConverter converter;
  std::vector<MoviePacket> packets;
  const auto keep = [&](const AVPacket& packet) {
    packets.push_back({.isKey = (packet.flags & AV_PKT_FLAG_KEY) != 0,
                       .bytes = Bytes(packet.data, packet.data + packet.size)});
  };
  for (int frame = 0; frame < frameTotal; ++frame) {
    converter.ToFrame(draw(frame), codec.BlankFrame());
    codec.Encode(keep);
  }
  // Takes keep as well, so that packets which come out only at the end are not lost.
  codec.Finish(keep);
  return packets;
}

}  // namespace ostrel
