// A toast: a short text that slides in, and out again by itself or at a tap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class FontColorType : std::uint32_t;
}  // namespace ostrel::AppliEnum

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
  // Leaves at once, for what it said belonged to what lay before a popup that opens over it. One
  // that waits for a tap, or that came in this frame, with that very popup, stays.
  void Dismiss();
  // Stands across over the middle of `area`, at its own height: for a page whose middle a column
  // of its own reaches into on a squarer screen.
  void StandOver(const Node& area);

 private:
  Sequence Slide(float alpha, float y, float seconds);
  void Leave(float delay, float seconds);

  Ref<BaseRichText> _description;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _blockButton;
  // How long it stays, and how long it ignores taps.
  float _messageWaitTime = 0.5f;
  // Where the template stands it; it slides in from below that and out above it.
  float _restY = 0;
  bool _processingClose = false;
  bool _autoClose = true;
  double _openedTime = 0;
  std::int64_t _openedFrame = 0;
  Tween _leave;
  std::function<void()> _onCloseCallback;
};

}  // namespace ostrel
