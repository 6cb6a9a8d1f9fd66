/*
 * Looks up a song's rank scores and turns a deck's estimated score into stacked gauge ends, all
 * measured against rank SS.
 */
#include "music/deck/score_meter.h"

#include <algorithm>

#include "data/common/appli_enum/lives.h"
#include "data/master/music_tables.h"

namespace ostrel {

RankScores RankScoresOf(int musicId, int difficult) {
  const auto goals = MasterDataAccessor::musicDetailChallenge.All(musicId);
  RankScores scores{};
  // Fills C to SS in order, which relies on the ranks having consecutive values. A rank without a
  // row keeps its 0.
  for (int rank = static_cast<int>(AppliEnum::Rank::C); int& score : scores) {
    const auto goal = goals.First([&](const DTOMusicDetailChallenge& row) {
      return row.difficult == difficult &&
             row.type == static_cast<int>(MusicChallengeType::Score) && row.rank == rank;
    });
    if (goal) score = goal->from;
    ++rank;
  }
  return scores;
}

ScoreMeter MeasureScore(int scoreAbout, const DeckUtil::DeckScoreData& power,
                        const RankScores& ranks) {
  ScoreMeter meter;
  const auto scale = static_cast<float>(ranks.back());
  if (scale <= 0) return meter;
  for (std::size_t i = 0; i < meter.markers.size(); ++i) {
    meter.markers[i] = static_cast<float>(ranks[i]) / scale;
  }
  // Without any power there is nothing to divide among the gauges; the markers are already set and
  // stay.
  if (power.total.total == 0) return meter;

  const std::array parts = {power.status.total, power.skill.total, power.artistRankBonus.total,
                            power.achievementBonus.total};
  float sum = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The product does not fit an int.
    const float product = static_cast<float>(scoreAbout) * static_cast<float>(parts[i]);
    // With SS at 500, a score of 600 and parts 300, 100, 50 and 50 of 500, the shares are 0.72,
    // 0.24, 0.12 and 0.12, and the gauges end at 0.72, 0.96, 1 and 1.
    sum = std::min(sum, 1.0f) + product / static_cast<float>(power.total.total) / scale;
    meter.gauges[i] = std::min(sum, 1.0f);
  }
  meter.reachesSs = sum >= 1;
  return meter;
}

}  // namespace ostrel
