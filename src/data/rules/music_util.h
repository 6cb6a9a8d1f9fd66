// The rules of songs that several screens share: ranks, the base score, singers and unlocking.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/quest_models.h"
#include "data/common/appli_enum/lives.h"
#include "data/master/music_tables.h"
#include "engine/core/task.h"

namespace ostrel {

class SongScoreData;

struct MusicRankInfo {
  AppliEnum::Rank scoreRank = AppliEnum::Rank::NONE;
  AppliEnum::Rank comboRank = AppliEnum::Rank::NONE;
  AppliEnum::Rank clearRank = AppliEnum::Rank::NONE;
};

namespace MusicUtil {

// A song that was never played has no record, and so no ranks.
MusicRankInfo GetRankInfo(const Row<UserMusicModel>& record);
AppliEnum::Rank GetScoreRank(const Row<UserMusicModel>& record);
AppliEnum::Rank GetComboRank(const Row<UserMusicModel>& record);
AppliEnum::Rank GetClearRank(const Row<UserMusicModel>& record);
// That of the last goal, in table order, which `value` reaches.
AppliEnum::Rank GetRank(int musicId, int difficult, MusicChallengeType type, int value);

// The score of one plain note. 0 for a chart without notes or a difficulty that the song lacks.
int CalculateBaseScore(int deckTotalScore, int musicId, int difficult, const SongScoreData& chart);

// The name of a member or of a group; empty when there is neither.
std::string GetSinger(int musicId);
std::string GetSinger(const DTOMusicDetailVersion& version);
std::vector<int> GetSingerMemberIdList(const DTOMusicDetailVersion& version);
// Of all versions, without repeats.
std::vector<int> GetAllSingerMemberIdList(int musicId);

// Buys a version of a song.
Task<> PostMusicRelease(int musicId, int versionId);

}  // namespace MusicUtil
}  // namespace ostrel
