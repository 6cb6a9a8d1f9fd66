/*
 * Answers questions about songs and quests from rows that the base store holds, and turns a
 * missing row into a plain answer such as null, false or 0. UserMusic names no key field, so it
 * searches by song and difficulty together, while UserMusicReleased looks its row up by musicId.
 */
#include "data/stores/quest_stores.h"

#include "data/common/id_list.h"

namespace ostrel {

Row<UserMusicModel> UserMusic::GetByMusicIdAndDifficult(int musicId, int difficult) {
  return FirstWhere(
      [&](const auto& row) { return row.musicId == musicId && row.difficult == difficult; });
}

bool UserMusic::IsCleared(int musicId, int difficult) {
  // The clear count is part of the search, so a stored row with clearCount 0 gives false, just
  // like no row.
  const auto cleared = FirstWhere([&](const auto& row) {
    return row.musicId == musicId && row.difficult == difficult && row.clearCount > 0;
  });
  return cleared != nullptr;
}

bool UserMusicReleased::IsReleased(int musicId) {
  const auto music = GetByMasterId(musicId);
  // A row alone is not enough: with an empty versions field the song still counts as unreleased.
  return music && !music->versions.empty();
}

bool UserMusicReleased::IsReleased(int musicId, int versionId) {
  const auto music = GetByMasterId(musicId);
  return music && IdList::Contains(music->versions, versionId);
}

int UserQuestDailyChapterCounter::GetPlayableCount() {
  const auto counter = First();
  return counter ? counter->count : 0;
}

int UserScoreMission::GetClearId() {
  const auto mission = First();
  return mission ? mission->achievedId : 0;
}

}  // namespace ostrel
