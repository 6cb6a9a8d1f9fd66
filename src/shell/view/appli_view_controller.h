// The stack of open views, and the layer that dims the page behind them.
#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel {

class BasePrefabViewController;
class Graphic;

class AppliViewController : public Component {
  OSTREL_COMPONENT(AppliViewController, Component)

 public:
  static constexpr float BLOCK_LAYER_FADE_TIME = 0.2f;

  void Init();
  Ref<Node> GetRoot() const { return _root; }

  Ref<BasePrefabViewController> currentView() const;
  // Passes over a view that has hidden its root.
  Ref<BasePrefabViewController> GetTopView() const;
  // Also while a view is still loading.
  bool HasOpen() const;

  void SetCurrentView(const Ref<BasePrefabViewController>& view);
  void CloseTargetView(const Ref<BasePrefabViewController>& view);
  void CloseTopView();
  // Calls no close callbacks.
  void CloseAllView();

 private:
  void NotifyCurrentViewChanged();
  void EnableBlockLayer(bool enable);
  void FadeInBlockLayer();
  void FadeOutBlockLayer();

  Ref<Node> _root;
  Ref<Graphic> _blockLayer;
  Color _defaultBlockLayerColor;
  // Oldest first.
  std::vector<Ref<BasePrefabViewController>> _viewList;
  Tween _fadeOutTweener;
};

}  // namespace ostrel
