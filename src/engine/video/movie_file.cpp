/*
 * Stores a movie as a tag, its two sides, the frame rate, a packet count, a key flag and a block
 * of bytes for each packet, and a last block for the sound. Read takes the fields in the order in
 * which Write puts them, so a change to one needs its match in the other. The limits on the
 * numbers are given in Read.
 */
#include "engine/video/movie_file.h"

#include "engine/audio/media_file.h"

namespace ostrel {
namespace {

constexpr std::string_view kFileTag = "OMOV";
constexpr int kMaxFramesPerSecond = 240;

int ReadSide(MediaReader& reader) {
  const int side = reader.Number(1, MovieFormat::kMaxSide);
  if (side % MovieFormat::kSideMultiple != 0) reader.Fail("its size is uneven");
  return side;
}

}  // namespace

MovieFile MovieFile::Read(const std::string& name, ByteView file) {
  MediaReader reader(file, kFileTag, "The movie " + name);
  MovieFile movie{.name = name};
  movie.format.width = ReadSide(reader);
  movie.format.height = ReadSide(reader);
  // At least 1, for Seconds divides by the rate.
  movie.format.framerateN = reader.Number(1, kMaxFramesPerSecond * MovieFormat::kFramerateD);

  movie.packets.resize(reader.Count());
  for (MoviePacket& packet : movie.packets) {
    packet.isKey = reader.Number(0, 1) == 1;
    const ByteView bytes = reader.Block();
    packet.bytes.assign(bytes.begin(), bytes.end());
  }
  // Decoding starts at packet 0, and the player clamps its frames to FrameTotal() - 1, so one key
  // packet must lead.
  if (movie.packets.empty() || !movie.packets.front().isKey) reader.Fail("it has no first picture");

  if (const ByteView sound = reader.Block(); !sound.empty()) {
    movie.sound = std::make_shared<AudioClip>(name, sound);
    // The picture follows the sound, and would wait for ever for one that turns back.
    if (movie.sound->Loop()) reader.Fail("its sound loops");
  }
  return movie;
}

Bytes MovieFile::Write(const MovieFormat& format, const std::vector<MoviePacket>& packets,
                       ByteView sound) {
  MediaWriter writer(kFileTag);
  writer.Number(format.width);
  writer.Number(format.height);
  writer.Number(format.framerateN);
  writer.Number(std::ssize(packets));
  for (const MoviePacket& packet : packets) {
    writer.Number(packet.isKey ? 1 : 0);
    writer.Block(packet.bytes);
  }
  writer.Block(sound);
  return writer.Finish();
}

}  // namespace ostrel
