/*
 * Finds a song's level among its difficulty rows and turns levels into text, so the 0 of a failed
 * lookup is written as "-".
 */
#include "music/song_level.h"

#include "data/master/music_tables.h"

namespace ostrel {

int SongLevel(int musicId, int difficult) {
  const auto& table = MasterDataAccessor::musicDetailDifficult;
  if (!table.IsExists(musicId)) return 0;
  const auto row =
      table.All(musicId).First([&](const auto& detail) { return detail.difficult == difficult; });
  return row ? row->level : 0;
}

std::string LevelText(int level) {
  return level < 1 ? "-" : std::to_string(level);
}

}  // namespace ostrel
