// The player's record of a song at one difficulty: the high score and the three ranks.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class PlayRankIconUnit;

class QuestMainPlayInfoUnit : public Component {
  OSTREL_COMPONENT(QuestMainPlayInfoUnit, Component)

 public:
  // Hidden for no song, 0.
  void UpdateView(int musicId, int difficult);
  void InAnimation();

 private:
  Ref<AnimationController> _playInfoAnimCtrl;
  Ref<Node> _playInfoFrameObj;
  Ref<PlayRankIconUnit> _scoreRank;
  Ref<PlayRankIconUnit> _comboRank;
  Ref<PlayRankIconUnit> _clearRank;
  Ref<BaseRichText> _textHighScore;
};

}  // namespace ostrel
