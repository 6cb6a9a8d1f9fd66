/*
 * Shows and hides a tab through its canvas group and builds it on demand. The node itself stays
 * active when hidden, so a built tab keeps its content. Awake must run before Show or Hide, since
 * it finds or adds the group they use.
 */
#include "mission/challenge/base_challenge_top_content.h"

#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(BaseChallengeTopContent, _tipsCategoryId);

void BaseChallengeTopContent::Awake() {
  _canvasGroup = GetNode().GetComponent<CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = GetNode().AddComponent<CanvasGroup>();
}

Task<> BaseChallengeTopContent::Build() {
  // The stored task is handed to later callers too, so a second call during the build waits for
  // the first and does not start another.
  if (!_building) _building = Initialize();
  return *_building;
}

void BaseChallengeTopContent::Show() {
  _canvasGroup->SetAlpha(1);
  _canvasGroup->SetInteractable(true);
  _canvasGroup->SetBlocksTouches(true);
  OnShow();
}

void BaseChallengeTopContent::Hide() {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetBlocksTouches(false);
}

Task<> ShowFirstTransitionTips(int tipsCategoryId) {
  // Category 0 means there are no tips.
  if (tipsCategoryId == 0 || ServerData::userConfirm->IsShowedFirstTransitionTips(tipsCategoryId)) {
    co_return;
  }
  co_await AppliUiPopupManager::ShowTipsPopup(tipsCategoryId, true);
  // Recorded only after the popup has been awaited.
  co_await ServerData::userConfirm->UpdateShowedFirstTransitionTips(tipsCategoryId);
}

}  // namespace ostrel
