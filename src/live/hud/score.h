// The score, and the gauge that shows how far it has come through the ranks.
#pragma once

#include <array>
#include <vector>

#include "data/master/dto.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class Image;
class Slider;
struct DTOMusicDetailChallenge;

// One value for each of the ranks C, B, A, S and SS.
using PerScoreRank = std::array<float, 5>;

// Each rank begins at the score `points` and at the fill `marks`; in between the fill is linear.
float ScoreGaugeFill(int score, const PerScoreRank& points, const PerScoreRank& marks);

class Score : public Component {
  OSTREL_COMPONENT(Score, Component)

 public:
  void Initialize(int musicId, int difficulty);
  void AddScore(int addValue);
  // The display follows a little behind.
  int score() const { return _score; }

 private:
  void SetScoreRank(const DtoVector<DTOMusicDetailChallenge>& rows);
  void SetScoreDisplay(int value);

  Ref<Image> _gauge;
  Ref<BaseRichText> _count;
  std::vector<Ref<Slider>> _rankSlider;
  // Each is shown once its rank is reached.
  std::vector<Ref<Node>> _rankLights;

  int _score = 0;
  PerScoreRank _rankPoints{};
  PerScoreRank _rankSliderValue{};
  Tween _counting;
};

}  // namespace ostrel
