/*
 * Reads a stored sound into its packets, loop and loudness table without decoding any audio. The
 * constructor reads the fields in the order in which they lie in the file.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/media_file.h"

namespace ostrel {
namespace {

constexpr int kMaxFrames = 2 * 60 * 60 * kSampleRate;

}  // namespace

FrameCount WrapIntoLoop(FrameCount frame, const std::optional<AudioLoop>& loop) {
  if (!loop || frame < loop->end) return frame;
  // With a loop from 100 to 300, frame 750 gives 100 + 650 % 200 = 150, and frame 300 gives 100.
  // The loop must not be empty, or this would divide by zero.
  return loop->start + (frame - loop->start) % (loop->end - loop->start);
}

AssetPtr<AudioClip> AudioClip::Decode(const AssetSource& source) {
  return std::make_shared<AudioClip>(source.name, source.bytes);
}

AudioClip::AudioClip(std::string name, ByteView file)
    : Asset(std::move(name)), _file(file.begin(), file.end()) {
  MediaReader reader(_file, kFileTag, "The sound " + Name());
  const int frames = reader.Number(1, kMaxFrames);
  _frames = frames;
  _leadIn = reader.Number(0, kPacketFrames);
  const int loopStart = reader.Number(0, frames);
  const int loopEnd = reader.Number(loopStart, frames);
  // Equal ends mean that the sound has no loop.
  if (loopEnd > loopStart) _loop = AudioLoop{loopStart, loopEnd};
  _levels = reader.Block();
  _packets.resize(reader.Count());
  for (ByteView& packet : _packets) packet = reader.Block();
  if (std::ssize(_packets) * kPacketFrames < _leadIn + _frames) reader.Fail("packets are missing");
}

float AudioClip::LevelAt(FrameCount frame) const {
  const FrameCount index = frame / kPacketFrames;
  // The sign is tested on the frame, because division rounds towards zero and -5 would give index
  // 0.
  if (frame < 0 || index >= std::ssize(_levels)) return 0;
  return static_cast<float>(_levels[index]) / kFullLevel;
}

}  // namespace ostrel
