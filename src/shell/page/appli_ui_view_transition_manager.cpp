/*
 * Lowers and lifts the curtains, of which _currentViewTransition is the latest one shown. Show and
 * Close both wait for a curtain's own time, and calls may overlap, so each looks at that field
 * again after its wait and leaves the screen alone if a newer curtain has taken over. The block
 * layer goes on with the first curtain and off in CloseAll.
 */
#include "shell/page/appli_ui_view_transition_manager.h"

#include "data/common/appli_enum/pages.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "shell/page/load_template.h"
#include "shell/page/view_transition_controller.h"

namespace ostrel {
namespace {

constexpr char kTalkCurtain[] = "common/prefabs/view_transitions/talkpageviewtransition_prefab";

}  // namespace

using AppliEnum::PrefabSceneTransitionType;

OSTREL_REGISTER(AppliUiViewTransitionManager, _root, _blockLayer, _simplePageViewTransition,
                _whitePageViewTransition);

Task<> AppliUiViewTransitionManager::Show(PrefabSceneTransitionType type) {
  const auto curtain = CurtainOf(type);
  // Besides NONE this takes in the talk curtain before Preload has run: its reference is still
  // null.
  if (!curtain) co_return co_await Close();

  // Set before the wait, so that a Close during the fall finds this curtain. The previous one
  // stays down until this one covers the screen, which leaves no gap between them.
  _currentViewTransition = curtain;
  _blockLayer->SetActive(true);
  curtain->SetActive(true);
  curtain->Show();
  co_await Delay(curtain->waitOpenTime);
  // Nobody else would lift the curtain of a change that this one has overtaken.
  if (_currentViewTransition == curtain) LiftAllBut(curtain);
}

Task<> AppliUiViewTransitionManager::Close() {
  const auto curtain = _currentViewTransition;
  if (!curtain) co_return;
  LiftAllBut(nullptr);
  co_await Delay(curtain->waitCloseTime);

  // A Show during the wait may have lowered a curtain, even the same one. Clearing up now would
  // lift it and let taps through.
  const bool isDownAgain = _currentViewTransition && _currentViewTransition->IsShow();
  if (!isDownAgain) CloseAll();
}

void AppliUiViewTransitionManager::CloseAll() {
  _blockLayer->SetActive(false);
  LiftAllBut(nullptr);
  _currentViewTransition = nullptr;
}

Task<> AppliUiViewTransitionManager::Preload() {
  const auto source = co_await LoadTemplate(kTalkCurtain);
  // Replaces the curtain of an earlier Preload, and only once the new template is there, so a
  // failed load keeps the old one.
  if (_talkPageViewTransition) _talkPageViewTransition->GetNode().Destroy();
  _talkPageViewTransition = source->Instantiate<TalkPageViewTransitionController>(_root);
  _talkPageViewTransition->SetActive(false);
}

Ref<BaseViewTransitionController> AppliUiViewTransitionManager::CurtainOf(
    PrefabSceneTransitionType type) const {
  switch (type) {
    case PrefabSceneTransitionType::TYPE_SIMPLE:
      return _simplePageViewTransition;
    case PrefabSceneTransitionType::TYPE_TALK:
      return _talkPageViewTransition;
    case PrefabSceneTransitionType::WHITE:
      return _whitePageViewTransition;
    default:
      return nullptr;
  }
}

void AppliUiViewTransitionManager::LiftAllBut(const Ref<BaseViewTransitionController>& kept) {
  for (const auto& curtain :
       {_simplePageViewTransition, _whitePageViewTransition, _talkPageViewTransition}) {
    // The talk curtain may be null. A null `kept` matches none of the others, so all of them are
    // lifted.
    if (curtain && curtain != kept) curtain->Close();
  }
}

}  // namespace ostrel
