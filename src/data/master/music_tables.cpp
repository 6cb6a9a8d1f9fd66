/*
 * Picks the original among one song's versions: the first row whose `isOriginal` is exactly 1.
 */
#include "data/master/music_tables.h"

namespace ostrel {

DtoPtr<DTOMusicDetailVersion> MusicDetailVersionMasterAccessor::GetOriginal(int musicId) {
  return MasterDataAccessor::musicDetailVersion.All(musicId).First(
      [](const auto& row) { return row.isOriginal == 1; });
}

}  // namespace ostrel
