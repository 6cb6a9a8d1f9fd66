/*
 * Joins the shell to the app's pages: it loads the main scene, makes the home scheduler and brings
 * a running game back to the title. The return first stops requests and downloads, then closes
 * what is on screen, and opens the title page last. The remaining functions act only under a
 * condition: auto play for a button, a music file for a download.
 */
#include "shell/page/shell_destinations.h"

#include "app/startup/shipped_scenes.h"
#include "app/title/top_page_scheduler.h"
#include "live/auto_play_manager.h"
#include "mypage/mypage_scheduler.h"
#include "service/api/abstract_base_request.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/appli_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/connection_error_popup.h"
#include "shell/services/jasrac_util.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/button/base_button.h"

namespace ostrel {

void LoadMainScene(Scene::LoadMode mode) {
  LoadShippedScene(kMainScene, mode);
}

SchedulerPtr MakeHomeScheduler() {
  return std::make_shared<MypageScheduler>();
}

Task<> ReturnToTitle() {
  AbstractBaseRequest::CancelWaitingRequests();
  // A paused downloader would hold up the title's own downloads for good.
  AppliResourceManager::CancelDownload();
  AppliUiViewManager::instance->CloseAllView();
  AppliUiPopupManager::CloseAll();
  // Awaited, so that the steps below start only when the transition has closed.
  co_await AppliUiViewTransitionManager::instance->Close();
  AppliUiViewTransitionManager::instance->CloseAll();
  if (TutorialManager::exists()) TutorialManager::instance->DestroyTutorial();
  if (AutoPlayManager::instance->IsAutoPlay()) AutoPlayManager::instance->EndAutoPlay();
  OpenPage<TopPageScheduler>();
}

// Looks at auto play only at the moment of the call; a button offered before it starts gets no
// component.
void OfferToAutoPlay(BaseButton& button) {
  if (AutoPlayManager::instance->IsAutoPlay())
    button.GetNode().AddComponent<AutoPlayTargetButton>();
}

void CallBackDownload(const std::string& assetBundleHash) {
  if (!JasracUtil::IsMusicFile(assetBundleHash)) return;
  JasracUtil::SendMusicDownloadLog(JasracUtil::GetMusicVersionId(assetBundleHash));
}

}  // namespace ostrel
