// The curtains that cover a page change, and the layer that swallows taps meanwhile.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel::AppliEnum {
enum class PrefabSceneTransitionType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseViewTransitionController;

class AppliUiViewTransitionManager : public SingletonComponent<AppliUiViewTransitionManager> {
  OSTREL_COMPONENT(AppliUiViewTransitionManager, Component)

 public:
  // Ends when the screen is covered. NONE lifts the curtain instead.
  Task<> Show(AppliEnum::PrefabSceneTransitionType type);
  Task<> Close();
  // Lifts every curtain without waiting.
  void CloseAll();
  // Loads the talk pages' curtain, which does not ship. Until then they have none.
  Task<> Preload();

  bool IsShow() const { return static_cast<bool>(_currentViewTransition); }

 private:
  Ref<BaseViewTransitionController> CurtainOf(AppliEnum::PrefabSceneTransitionType type) const;
  void LiftAllBut(const Ref<BaseViewTransitionController>& kept);

  Ref<Node> _root;
  Ref<Node> _blockLayer;
  Ref<BaseViewTransitionController> _simplePageViewTransition;
  Ref<BaseViewTransitionController> _whitePageViewTransition;
  Ref<BaseViewTransitionController> _talkPageViewTransition;
  Ref<BaseViewTransitionController> _currentViewTransition;
};

}  // namespace ostrel
