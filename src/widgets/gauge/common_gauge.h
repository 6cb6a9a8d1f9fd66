// A progress bar with an optional label, a second bar behind the first, and scale marks.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class Panel;

class CommonGauge : public Component {
  OSTREL_COMPONENT(CommonGauge, Component)

 public:
  enum class TextType { NONE, CENTER, RIGHT };

  // Fills, from 0 to 1.
  float value() const { return _value; }
  void SetValue(float fill);
  float innerValue() const { return _innerValue; }
  void SetInnerValue(float fill);

  // Also labels the bar "current/max".
  void SetValue(int min, int max, int current);
  void SetInnerValue(int min, int max, int current);
  void SetText(std::string text);

  // Cancelling jumps to the end, and is no error.
  Task<> ValueTo(float to, float duration, CancellationToken ct = {});
  Task<> InnerValueTo(float to, float duration, CancellationToken ct = {});

  // Splits the bar into `scaleCount` + 1 equal parts.
  void CreateScale(int scaleCount);

  void OnFieldChanged() override;

 private:
  void Awake() override { OnFieldChanged(); }

  TextType _textType = TextType::NONE;
  Ref<Panel> _innerGaugeImage;
  float _innerValue = 0;
  Ref<Panel> _gaugeImage;
  float _value = 0;
  Ref<Node> _scaleParent;
  Ref<Node> _scaleOriginal;
  Ref<BaseRichText> _textCenter;
  Ref<BaseRichText> _textRight;
};

}  // namespace ostrel
