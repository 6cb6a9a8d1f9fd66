// A file of sounds, the cues, each played by its name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ostrel {

class CueSheet {
 public:
  // The file for the given clip files (see `EncodeClip`), by cue name.
  static Bytes Pack(const std::map<std::string, Bytes>& cues);

  // Throws AssetError, in which `name` stands for the file.
  CueSheet(std::string_view name, ByteView file);

  // Null when the sheet has no cue of exactly that name.
  AssetPtr<AudioClip> Find(std::string_view cue) const;
  std::vector<std::string> CueNames() const;

 private:
  std::map<std::string, AssetPtr<AudioClip>, std::less<>> _cues;
};

}  // namespace ostrel
