// One line, such as a song's title, that runs as a ticker when it is too wide: <auto-scroll-text>.
#pragma once

#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/layout.h"

namespace ostrel {

class BaseRichText;

class AutoScrollText : public Component, public LayoutListener {
  OSTREL_COMPONENT(AutoScrollText, Component)

 public:
  void SetText(std::string text);
  void OnLayout() override;

 private:
  void Awake() override;
  void ScrollCheck();
  void StartScroll(bool isFirstCall);

  // Before the first pass of a new text.
  float _delayTime = 0;
  Ref<BaseRichText> _text;

  float _initPosX = 0;
  float _widthArea = 0;
  float _widthText = 0;
  Tween _tween;
};

}  // namespace ostrel
