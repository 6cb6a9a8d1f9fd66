// Draws the lanes: their base, the dividers, a pad on the line for each, and chance time's glow.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class SpriteRenderer;

class MusicLaneLayout : public Component {
  OSTREL_COMPONENT(MusicLaneLayout, Component)

 public:
  void SetLane(int laneCount);
  void SetLaneBaseAlpha(float percent);
  void ShowChanceTime(bool isOn);
  // The pads, from left to right.
  const std::vector<Ref<Node>>& GetLineList() const { return _buttonImageList; }

 private:
  Task<> ChanceTimeInit();
  void ButtonImageSetting(int laneCount);

  // Inactive originals.
  Ref<Node> _line;
  Ref<Node> _btnImage;
  Ref<Node> _lineParent;
  Ref<Node> _btnParent;
  std::vector<Ref<Node>> _chanceTimeLanes;
  Ref<SpriteRenderer> _laneBase;
  Ref<SpriteRenderer> _laneMaskBase;

  std::vector<Ref<Node>> _buttonImageList;
};

}  // namespace ostrel
