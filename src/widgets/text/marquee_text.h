// Moves a text through a box that is too small for it, round and round: <marquee>.
#pragma once

#include <string>

#include "engine/core/subscription.h"
#include "engine/scene/component.h"

namespace ostrel {

class Text;

class MarqueeText : public Component {
  OSTREL_COMPONENT(MarqueeText, Component)

 public:
  enum class DirectionType { Up, Down, Left, Right };
  enum class ActionType { None, Allways, Overflow };

  // Starts again from the text's beginning.
  void SetText(std::string message);
  void ChangeSpeed(float speed) { _scrollSpeed = speed; }

 private:
  void Start() override { SetUpScroll(); }
  void Update() override;
  void SetUpScroll();
  bool ShouldScroll() const;
  int Axis() const;
  // 1 or -1.
  float Sign() const;

  Ref<Node> _rootRectTransform;
  Ref<Text> _text;
  float _scrollSpeed = 80;
  DirectionType _directionType = DirectionType::Left;
  ActionType _actionType = ActionType::Overflow;
  // Before the first round only.
  float _delaySec = 0;

  Subscription _delay;
  bool _canScroll = false;
};

}  // namespace ostrel
