/*
 * Works out which songs and versions a player has, from the master tables and the player's own
 * released rows. Ownership is one row per song with a list of version ids in it, so a song without
 * a row has no versions. ReleaseEarnedSongs walks the master tables and grants through
 * ReleaseVersion, which writes that list.
 */
#include "server/rules/songs.h"

#include "data/api/models/quest_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/id_list.h"
#include "data/master/music_tables.h"
#include "server/api/call.h"
#include "server/rules/conditions.h"

namespace ostrel::server {

namespace Master = MasterDataAccessor;

DtoVector<DTOQuestMainChapter> OpenChapters(const Call& call) {
  return Master::questMainChapter.All().Where([&](const DTOQuestMainChapter& chapter) {
    return AppliDateTimeUtil::IsBetween(chapter.startAt, chapter.endAt, call.Now());
  });
}

bool OwnsVersion(Player& player, int musicId, int versionId) {
  const auto song =
      player.TableOf<UserMusicReleasedModel>().FindBy(&UserMusicReleasedModel::musicId, musicId);
  return song && IdList::Contains(song->versions, versionId);
}

// Releasing twice changes nothing: the early return keeps an id from entering the list a second
// time.
void ReleaseVersion(Player& player, int musicId, int versionId) {
  if (OwnsVersion(player, musicId, versionId)) return;
  UserMusicReleasedModel& song =
      player.TableOf<UserMusicReleasedModel>().Obtain(&UserMusicReleasedModel::musicId, musicId);
  song.versions = IdList::Append(song.versions, std::to_string(versionId));
}

std::vector<int> ReleaseEarnedSongs(Call& call) {
  std::vector<int> newSongs;
  for (const auto& music : Master::music.All()) {
    for (const auto& version : Master::musicDetailVersion.All(music->id)) {
      // Owned versions are skipped, so a repeated call reports only what it has just released.
      if (OwnsVersion(call.Me(), music->id, version->id) ||
          !AppliDateTimeUtil::IsOver(version->releaseAt, call.Now()) ||
          !AreConditionsMet(call.Me(), version->releaseConditions)) {
        continue;
      }
      ReleaseVersion(call.Me(), music->id, version->id);
      // Other versions are released too, but only an original one reports its song.
      if (version->isOriginal) newSongs.push_back(music->id);
    }
  }
  return newSongs;
}

}  // namespace ostrel::server
