/*
 * Keeps the score and lets the number, gauge and rank lights count up to it. The rank thresholds
 * come from the song's challenge rows and the matching gauge marks from the sliders.
 */
#include "live/hud/score.h"

#include "data/master/music_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr float kCountSeconds = 0.2f;

}  // namespace

// With points 100 and 200 at marks 0.2 and 0.4, a score of 150 fills 0.3 and a score of 50 fills
// 0.1.
float ScoreGaugeFill(int score, const PerScoreRank& points, const PerScoreRank& marks) {
  const float value = score;
  int next = std::ssize(points);
  while (next > 0 && points[next - 1] > value) --next;
  if (next == std::ssize(points)) return 1;
  if (next == 0) return marks[0] * value / points[0];
  // The loop stopped where the score lies between the two points, so the divisor is above zero.
  const int rank = next - 1;
  return marks[rank] +
         (marks[next] - marks[rank]) * (value - points[rank]) / (points[next] - points[rank]);
}

OSTREL_REGISTER(Score, _gauge, _count, _rankSlider, _rankLights);

void Score::Initialize(int musicId, int difficulty) {
  _score = 0;
  const auto rows = MasterDataAccessor::musicDetailChallenge.All(musicId);
  // Rows are matched to ranks by position, so they must come in rising order.
  SetScoreRank(rows.Where([difficulty](const DTOMusicDetailChallenge& row) {
    return row.difficult == difficulty && row.type == static_cast<int>(MusicChallengeType::Score);
  }));
  SetScoreDisplay(0);
}

// A rank without a row, as in the tutorial's chart, is out of reach.
void Score::SetScoreRank(const DtoVector<DTOMusicDetailChallenge>& rows) {
  for (std::size_t rank = 0; rank < _rankPoints.size(); ++rank) {
    _rankPoints[rank] = rank < rows.size() ? rows[rank]->from : std::numeric_limits<float>::max();
    _rankSliderValue[rank] = _rankSlider.at(rank)->Value();
  }
}

void Score::AddScore(int addValue) {
  // A hit during a count from 1000 to 1300 starts the next one at 1300, wherever the display was.
  const int from = _score;
  _score += addValue;
  _counting.Kill();
  _counting =
      TweenValue(this, from, _score, kCountSeconds, [this](int value) { SetScoreDisplay(value); });
}

void Score::SetScoreDisplay(int value) {
  _count->SetText(value);
  _gauge->SetFillAmount(ScoreGaugeFill(value, _rankPoints, _rankSliderValue));
  for (std::size_t rank = 0; rank < _rankLights.size(); ++rank) {
    _rankLights[rank]->SetActive(_rankPoints.at(rank) <= value);
  }
}

}  // namespace ostrel
