/*
 * Takes a snapshot of the game and changes nothing in it. CurrentGameStatus reads the start-up
 * flags first, then the page, the views, the popups and the messages. Each of the first four can
 * only turn isIdle from true to false, so a single moving part is enough to make the game busy.
 */
#include "app/game_status.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "shell/popup/root_popup.h"
#include "shell/view/base_prefab_view_controller.h"
#include "shell/view/root_view.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

bool IsPageAtRest() {
  const auto& pages = *AppliUiChangeSceneManager::instance;
  return AppliInitialStatusManager::instance().isSplashScreenEnd &&
         pages.GetChangeSceneStatus() == AppliUiChangeSceneManager::ChangeSceneStatus::FINISH &&
         !AppliUiViewTransitionManager::instance->IsShow() && !AppliIndicatorManager::IsShow();
}

// Searches the node's own components, then its children, depth first, and stops at the first
// handler. It doesn't ask whether a node is active, so hidden controls count.
bool HoldsPresses(const Node& node) {
  for (const auto& component : node.ComponentList()) {
    if (dynamic_cast<const PointerHandler*>(component.get())) return true;
  }
  return std::ranges::any_of(node.Children(),
                             [](const Ref<Node>& child) { return HoldsPresses(*child); });
}

}  // namespace

GameStatus CurrentGameStatus() {
  const auto& startUp = AppliInitialStatusManager::instance();
  GameStatus status;
  // Until initialisation is done the page manager isn't asked, and page, views and popups stay
  // empty. The game counts as idle until the splash animation starts.
  if (!startUp.isInitDone) {
    status.isIdle = !startUp.isSplashAnimationStarted;
    return status;
  }

  status.page = AppliUiChangeSceneManager::instance->GetController()->GetCurrentSceneName();
  status.isIdle = IsPageAtRest();
  // There may be a scene name but no page yet; hasPresses then stays false.
  if (const auto page = AppliUiChangeSceneManager::instance->GetController()->GetCurrentPage()) {
    status.hasPresses = HoldsPresses(page->GetNode());
  }
  for (const auto& root : Scene::FindAll<RootView>()) {
    const auto view = root->viewController();
    if (view) status.views.push_back(view->GetNode().Name());
    // A root without a view adds no name but still makes the game busy. With one view open and one
    // opening, true & false gives false, and popups at rest don't bring it back.
    status.isIdle &= view && view->isOpened().Value();
  }
  for (const auto& window : Scene::FindAll<RootPopup>()) {
    status.popups.push_back(window->GetBasePopup()->GetNode().Name());
    status.isIdle &= window->IsAtRest();
  }
  for (const auto& message : Scene::FindAll<MessageComponent>()) {
    // Disabled and empty messages are passed over, so they can't set isTyping either.
    if (!message->IsActiveAndEnabled() || message->Message().empty()) continue;
    status.lines.push_back(message->Message());
    status.isTyping |= !message->IsPlayEnd();
  }
  return status;
}

}  // namespace ostrel
