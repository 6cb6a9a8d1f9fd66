// A movie, kept compressed: a VP9 packet per picture, and its sound.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/bytes.h"

namespace ostrel {

struct MovieFormat {
  // Frame rates are given in thousandths.
  static constexpr int kFramerateD = 1000;
  // The colour conversion works on this many pixels at a time.
  static constexpr int kSideMultiple = 8;
  static constexpr int kMaxSide = 4096;

  int width = 0;
  int height = 0;
  int framerateN = 0;

  double FramesPerSecond() const { return static_cast<double>(framerateN) / kFramerateD; }
};

struct MoviePacket {
  // Whether decoding can begin here.
  bool isKey = false;
  Bytes bytes;
};

struct MovieFile {
  // Throws AssetError, in which `name` stands for the file.
  static MovieFile Read(const std::string& name, ByteView file);
  // `sound` is a clip's file (see `EncodeClip`), or empty for a silent movie.
  static Bytes Write(const MovieFormat& format, const std::vector<MoviePacket>& packets,
                     ByteView sound);

  int FrameTotal() const { return static_cast<int>(packets.size()); }
  double Seconds() const { return FrameTotal() / format.FramesPerSecond(); }

  std::string name;
  MovieFormat format;
  std::vector<MoviePacket> packets;
  AssetPtr<AudioClip> sound;
};

}  // namespace ostrel
