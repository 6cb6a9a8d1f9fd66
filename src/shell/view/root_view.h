// What one open view sits in: its canvas, the blur and tint behind it, and the tap outside it.
#pragma once

#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class ViewCallBackStatus;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseButton;
class BasePrefabViewController;
class CanvasInitializer;
class Graphic;
class SafeArea;

class RootView : public Component {
  OSTREL_COMPONENT(RootView, Component)

 public:
  static constexpr char kTag[] = "RootView";

  Ref<Node> contentParent() const { return _content; }
  Ref<BasePrefabViewController> viewController() const { return _viewController; }

  void SetContent(Ref<BasePrefabViewController> view);
  void Close(AppliEnum::ViewCallBackStatus status);
  void ClickBlockLayer();

  // Only the top view, with no popup over it, is on the global camera and blurs what lies behind.
  void OnCurrentViewControllerChanged(const Ref<BasePrefabViewController>& current);
  void UpdateCamera();
  void UpdateViewSafeArea();
  void SetBlurImageActive();
  void FadeBlurImage(bool isIn);

 private:
  bool IsTopView() const;
  void SetInFront(bool isInFront);
  void FollowSurroundings();

  Ref<Graphic> _imageFilter;
  Ref<Graphic> _backImage;
  Ref<Node> _content;
  Ref<BaseButton> _blockLayerButton;
  Ref<SafeArea> _safePadding;

  Color _backImageDefaultColor;
  Ref<BasePrefabViewController> _viewController;
  Ref<CanvasInitializer> _canvasInitializer;
};

}  // namespace ostrel
