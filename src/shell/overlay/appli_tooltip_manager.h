// The layer of short-lived overlays, above the popups: toasts, tooltips and a screen's own views.
#pragma once

#include <functional>
#include <string>

#include "data/common/appli_enum/controls.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class BaseButton;
class CanvasGroup;
class InfoTooltip;
class PopTooltip;

class AppliTooltipManager : public SingletonComponent<AppliTooltipManager> {
  OSTREL_COMPONENT(AppliTooltipManager, Component)

 public:
  bool HasToolTip() const { return _root->ChildCount() > _defaultRootChildCount; }

  // Stays until a tap anywhere.
  Task<Ref<InfoTooltip>> ShowInfoTooltip(std::string title, std::string desc);
  Task<Ref<PopTooltip>> ShowPopTooltip(
      std::string desc, bool autoClose = true,
      AppliEnum::FontColorType fontColorType = AppliEnum::FontColorType::black,
      std::function<void()> onCloseCallback = {});
  // A popup that opens is what the player looks at now: the toasts of what lay before it leave.
  void DismissPopTooltips();
  // The caller ends the view with DoCanvasFadeOut, and takes its node away in the callback.
  Task<> ShowCustomView(Ref<Node> customGo, std::function<Task<>()> initCallback = {});

  Task<> DoCanvasFadeIn();
  Task<> DoCanvasFadeOut(std::function<void()> callback = {});

  // Puts `obj` beside the icon whose centre is the screen point `pos`.
  void SetPosition(Node& obj, Vec2 pos, Vec2 iconSize) const;

  // True while the layer blurs the screen; popups and views then drop their own blur.
  Signal<bool> blurNotifierObservable;
  Ref<Node> imageFilter;
  // Covers the screen while a tooltip waits for a tap.
  Ref<BaseButton> button;
  // The shares of the screen below and left of which a tooltip goes above and right of its icon.
  float verticalBottomSeparate = 0.7f;
  float horizontalLeftSeparate = 0.5f;

 private:
  void OnAwake() override { _defaultRootChildCount = _root->ChildCount(); }

  Ref<Node> _root;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Node> _iconRoot;
  int _defaultRootChildCount = 0;
};

// A short notice that comes and goes by itself.
void ShowToast(std::string text);

}  // namespace ostrel
