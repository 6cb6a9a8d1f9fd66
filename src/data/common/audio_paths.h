// Where cue sheets lie among the downloadable files.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::AudioPaths {

enum class AudioType { BGM, MUSIC, SE, VOICE };

// Empty for sound effects, which all share one sheet.
std::string GetLoadPath(AudioType audioType, std::string_view cueSheet);
// The same into `path`, which keeps its memory.
void WriteLoadPath(AudioType audioType, std::string_view cueSheet, std::string& path);
std::string GetAssetBundleNameAcb(std::string_view loadPath);

}  // namespace ostrel::AudioPaths
