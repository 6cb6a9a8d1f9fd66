/*
 * Builds a cue sheet's path from its audio type, and a bundle name from that path: BGM with "a01"
 * gives "bgm/a01", then "raw/audio/bgm/a01_acb".
 */
#include "data/common/audio_paths.h"

#include <iterator>

#include <fmt/format.h>

namespace ostrel::AudioPaths {

std::string GetLoadPath(AudioType audioType, std::string_view cueSheet) {
  std::string path;
  WriteLoadPath(audioType, cueSheet, path);
  return path;
}

void WriteLoadPath(AudioType audioType, std::string_view cueSheet, std::string& path) {
  // The folder step appends, so old content must go first; `cueSheet` must therefore not view into
  // `path`.
  path.clear();
  const auto folder = [&](std::string_view name) {
    fmt::format_to(std::back_inserter(path), "{}/{}", name, cueSheet);
  };
  switch (audioType) {
    case AudioType::BGM:
      return folder("bgm");
    case AudioType::MUSIC:
      return folder("music");
    case AudioType::VOICE:
      return folder("voice");
    default:
      return;
  }
}

std::string GetAssetBundleNameAcb(std::string_view loadPath) {
  return fmt::format("raw/audio/{}_acb", loadPath);
}

}  // namespace ostrel::AudioPaths
