// A song's level at a difficulty, and how it is written.
#pragma once

#include <string>

namespace ostrel {

// 0 for a difficulty that the song lacks.
int SongLevel(int musicId, int difficult);
// "-" for no level.
std::string LevelText(int level);

}  // namespace ostrel
