// Small sounds and movies, made on the spot.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/audio/clip_encoder.h"
#include "engine/audio/cue_sheet.h"

namespace ostrel {

// A tone of amplitude 0.5 that rises, so that no two places of it are alike.
Recording RisingTone(double seconds, int channels = 2);

AssetPtr<AudioClip> MakeClip(const Recording& recording);

// A sheet's file with a rising tone of so many seconds for each cue.
Bytes MakeCueSheetFile(const std::map<std::string, double>& cues);

// A movie's file, at 20 frames a second, in which frame n is a grey of `MovieGrey(n)`.
Bytes MakeMovieFile(int frames, bool hasSound);
constexpr int MovieGrey(int frame) {
  return 20 + frame * 3;
}

}  // namespace ostrel
