#include "data/common/audio_paths.h"

#include <fmt/format.h>

namespace ostrel::AudioPaths {

std::string GetLoadPath(AudioType audioType, std::string_view cueSheet) {
  switch (audioType) {
    case AudioType::BGM:
      return fmt::format("bgm/{}", cueSheet);
    case AudioType::MUSIC:
      return fmt::format("music/{}", cueSheet);
    case AudioType::VOICE:
      return fmt::format("voice/{}", cueSheet);
    default:
      return "";
  }
}

std::string GetAssetBundleNameAcb(std::string_view loadPath) {
  return fmt::format("raw/audio/{}_acb", loadPath);
}

}  // namespace ostrel::AudioPaths
