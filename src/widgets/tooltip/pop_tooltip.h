// A toast: a short text that slides in, and out again by itself or at a tap.
#pragma once

#include <functional>
#include <string>

#include "data/common/appli_enum.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRichText;
class CanvasGroup;

class PopTooltip : public Component {
  OSTREL_COMPONENT(PopTooltip, Component)

 public:
  static constexpr char kPrefab[] = "common/prefabs/components/general/poptooltip_prefab";

  void SetData(std::string desc, bool autoClose, AppliEnum::FontColorType fontColorType,
               std::function<void()> onCloseCallback);
  void SetTextColor(AppliEnum::FontColorType fontColorType);
  void OnClickCloseArea();

 private:
  Sequence Slide(float alpha, float y);
  void Leave(float delay);

  Ref<BaseRichText> _description;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _blockButton;
  // How long it stays, and how long it ignores taps.
  float _messageWaitTime = 0.5f;
  bool _processingClose = false;
  double _openedTime = 0;
  std::function<void()> _onCloseCallback;
};

}  // namespace ostrel
