// The part of MusicGameUtil that only reads tables and asks the server.
#include "data/api/requests/quest_requests.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/ingame_tables.h"
#include "data/master/music_tables.h"
#include "live/music_game_util.h"

namespace ostrel::MusicGameUtil {
namespace {

DtoVector<DTOMusicDetailChallenge> Challenges(int musicId, int difficult, ChallengeType type) {
  return MasterDataAccessor::musicDetailChallenge.All(musicId).Where([=](const auto& row) {
    return row.difficult == difficult && row.type == static_cast<int>(type);
  });
}

// The skill is not looked up by the card's id: the card's master row names it, and that number
// leads to the skill's row.
DtoPtr<DTOCardSkillIngameLiveMaster> LiveSkillOf(const UserCardModel& card) {
  const int skillId = MasterDataAccessor::card.Get(card.cardId)->skillLiveId;
  return MasterDataAccessor::cardSkillIngameLiveMaster.Get(skillId);
}

}  // namespace

// Reads rows by position, so they must come in the order of the ranks, C first. With thresholds of
// 100, 200, 300 and 400, a score of 250 fails the fourth and third and meets the second, which is
// B. A score under the first threshold, or a song without rows, gives Non.
ScoreRank GetScoreRank(int musicId, int score, int difficult) {
  const auto rows = Challenges(musicId, difficult, ChallengeType::Score);
  // A song may have fewer rows than there are ranks; starting at the smaller number keeps the
  // index inside the list.
  const int best = std::min(static_cast<int>(ScoreRank::SS), static_cast<int>(rows.size()));
  for (int rank = best; rank >= static_cast<int>(ScoreRank::C); --rank) {
    if (score >= rows[rank - 1]->from) return static_cast<ScoreRank>(rank);
  }
  return ScoreRank::Non;
}

// Unlike the score rank, this takes the rank from the row itself. The last row that is met wins,
// so the rows must ascend.
ScoreRank GetComboRank(int musicId, int difficult, int comboCount) {
  ScoreRank rank = ScoreRank::Non;
  for (const auto& row : Challenges(musicId, difficult, ChallengeType::Combo)) {
    if (row->from <= comboCount) rank = static_cast<ScoreRank>(row->rank);
  }
  return rank;
}

// The rank comes from the running live's _score and not from the argument, so ask before
// StatusInitialize clears it. A member without a row gives an empty string.
std::string GetScoreRankVoice(int musicId, int /*score*/, int difficult, int memberId,
                              bool isClear) {
  const auto voices = MasterDataAccessor::ingameResultVoice.All().First(
      [memberId](const auto& row) { return row.memberId == memberId; });
  if (!voices) return {};
  if (!isClear) return voices->failure;
  switch (GetScoreRank(musicId, _score, difficult)) {
    case ScoreRank::B:
      return voices->bRank;
    case ScoreRank::A:
      return voices->aRank;
    case ScoreRank::S:
      return voices->sRank;
    case ScoreRank::SS:
      return voices->ssRank;
    // A clear below the lowest threshold has no voice of its own and shares that of C.
    default:
      return voices->cRank;
  }
}

// True only for a rank that is new. For a row with from 500 and rank 3, a best of 600 clears it
// when preRank is 2 but not when it is 3; a best of 400 counts as rank 0 and clears nothing.
bool IsChallengeClear(const DTOMusicDetailChallenge& challenge, int preRank, int maxData) {
  return preRank < (maxData < challenge.from ? 0 : challenge.rank);
}

DtoPtr<DTOMusicLevel> GetMusicLevel(int musicId, int difficult) {
  const auto rows = MasterDataAccessor::musicDetailDifficult.All(musicId);
  const auto row =
      rows.First([difficult](const auto& each) { return each.difficult == difficult; });
  // A difficulty that the song lacks falls back to its first row, so the song needs at least one.
  return MasterDataAccessor::musicLevel.Get((row ? row : rows.front())->level);
}

LiveSkillUtil::SkillConditionType1 GetSkillConditionType1(const UserCardModel& card) {
  return static_cast<LiveSkillUtil::SkillConditionType1>(LiveSkillOf(card)->conditionType1);
}

LiveSkillUtil::SkillConditionType2 GetSkillConditionType2(const UserCardModel& card) {
  return static_cast<LiveSkillUtil::SkillConditionType2>(LiveSkillOf(card)->conditionType2);
}

AppliEnum::ColorType GetDifficultColor(int difficult) {
  using AppliEnum::ColorType;
  switch (static_cast<Difficulty>(difficult)) {
    case Difficulty::Normal:
      return ColorType::difficult_normal;
    case Difficulty::Hard:
      return ColorType::difficult_hard;
    case Difficulty::EX:
      return ColorType::difficult_expert;
    case Difficulty::Other:
      return ColorType::difficult_special;
    // Easy and any number outside the enum end here.
    default:
      return ColorType::difficult_easy;
  }
}

Task<std::shared_ptr<MusicInfoListResponse>> UserMusicInfoRequest(int musicId) {
  return PostRequest<MusicInfoRequest>({.musicId = musicId});
}

}  // namespace ostrel::MusicGameUtil
