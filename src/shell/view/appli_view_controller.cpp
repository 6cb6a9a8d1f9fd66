/*
 * Keeps the open views in a list and fades one shared block layer in with the first and out after
 * the last. When a view's node is destroyed, NotifyCurrentViewChanged drops the dead reference and
 * tells the remaining views which one is now on top.
 */
#include "shell/view/appli_view_controller.h"

#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "shell/view/base_prefab_view_controller.h"
#include "shell/view/root_view.h"

namespace ostrel {

OSTREL_REGISTER(AppliViewController, _root, _blockLayer);

void AppliViewController::Init() {
  _defaultBlockLayerColor = _blockLayer->GetColor();
}

Ref<BasePrefabViewController> AppliViewController::currentView() const {
  return _viewList.empty() ? nullptr : _viewList.back();
}

Ref<BasePrefabViewController> AppliViewController::GetTopView() const {
  const auto roots = Scene::FindAllWithTag(RootView::kTag);
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    // A root whose view is still loading has none to find, so the search goes on to the one below.
    if (const auto view = (*root)->GetComponentInChildren<BasePrefabViewController>()) return view;
  }
  return {};
}

bool AppliViewController::HasOpen() const {
  return static_cast<bool>(Scene::FindWithTag(RootView::kTag));
}

void AppliViewController::SetCurrentView(const Ref<BasePrefabViewController>& view) {
  // Must come before the push: the fade's end switches the layer off only while the list is empty,
  // and FadeInBlockLayer starts only from a layer that is off.
  _fadeOutTweener.Complete();
  _viewList.push_back(view);
  NotifyCurrentViewChanged();
  view->rootView->UpdateViewSafeArea();
  FadeInBlockLayer();
}

void AppliViewController::CloseTargetView(const Ref<BasePrefabViewController>& view) {
  // Destroyed at once, so the reference is already empty when the list is pruned.
  if (view) view->rootView->GetNode().DestroyNow();
  NotifyCurrentViewChanged();
  if (_viewList.empty()) FadeOutBlockLayer();
}

void AppliViewController::CloseTopView() {
  if (const auto view = GetTopView()) view->Close();
}

void AppliViewController::CloseAllView() {
  const auto roots = _root->Children();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->Destroy();
  _viewList.clear();
  FadeOutBlockLayer();
}

void AppliViewController::NotifyCurrentViewChanged() {
  std::erase_if(_viewList, [](const auto& view) { return !view; });
  for (const auto& view : _viewList) view->rootView->OnCurrentViewControllerChanged(currentView());
}

void AppliViewController::EnableBlockLayer(bool enable) {
  if (enable || _viewList.empty()) _blockLayer->SetActive(enable);
}

void AppliViewController::FadeInBlockLayer() {
  // A second view keeps the colour and alpha that the first one set.
  if (_blockLayer->GetNode().ActiveSelf()) return;
  EnableBlockLayer(true);
  _blockLayer->SetColor(currentView()->BackFadeColor().WithAlpha(0));
  TweenAlpha(_blockLayer, currentView()->BackFadeAlpha(), BLOCK_LAYER_FADE_TIME);
}

void AppliViewController::FadeOutBlockLayer() {
  _fadeOutTweener.Kill();
  _fadeOutTweener = TweenAlpha(_blockLayer, 0, BLOCK_LAYER_FADE_TIME).OnComplete([this] {
    _blockLayer->SetColor(_defaultBlockLayerColor);
    EnableBlockLayer(false);
  });
}

}  // namespace ostrel
