// One sound, kept compressed: Opus packets of 20 ms, its loop and its loudness over time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/core/asset.h"

namespace ostrel {

// A sound plays up to `end`, then from `start` to `end` for ever.
struct AudioLoop {
  FrameCount start = 0;
  FrameCount end = 0;

  bool operator==(const AudioLoop&) const = default;
};

// Where in the clip a sound stands that has run to `frame` without turning back.
FrameCount WrapIntoLoop(FrameCount frame, const std::optional<AudioLoop>& loop);

class AudioClip : public Asset {
 public:
  static constexpr std::string_view kKind = "sound";
  static constexpr std::string_view kFileTag = "OSND";
  static constexpr int kPacketFrames = 960;
  static constexpr int kFullLevel = 255;

  static AssetPtr<AudioClip> Decode(const AssetSource& source);

  // Reads what `EncodeClip` wrote. Throws AssetError.
  AudioClip(std::string name, ByteView file);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  FrameCount Frames() const { return _frames; }
  float Length() const { return static_cast<float>(FramesToSeconds(_frames)); }
  const std::optional<AudioLoop>& Loop() const { return _loop; }
  // The peak around `frame`, 0 to 1. It was measured when encoding, so it costs no decoding.
  float LevelAt(FrameCount frame) const;

  // The frames that the codec puts before the sound's first.
  FrameCount LeadIn() const { return _leadIn; }
  const std::vector<ByteView>& Packets() const { return _packets; }

 private:
  Bytes _file;
  FrameCount _frames = 0;
  FrameCount _leadIn = 0;
  std::optional<AudioLoop> _loop;
  ByteView _levels;
  std::vector<ByteView> _packets;
};

}  // namespace ostrel
