/*
 * Runs the cache clear when the player confirms: it deletes the downloaded folder, sets up paths
 * and version data again, then prepares the environment and brings back the music. The steps are
 * awaited one after another, because each builds on what the one before has left on disk or in
 * memory.
 */
#include "app/title/popups/cache_clear_popup.h"

#include "app/title/environment_util.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/core/scoped.h"
#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "engine/scene/register.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/root_popup.h"
#include "shell/sound/appli_sound_manager.h"
#include "shop/pending_purchases.h"

namespace ostrel {
namespace {

Task<> DeleteDownloads() {
  // The scope guard below hides the indicator even when the deletion throws.
  AppliIndicatorManager::Show(false);
  const ScopeExit hide([] { AppliIndicatorManager::Hide(false); });
  // The folder's path is worked out here, before the worker starts, and travels inside the lambda.
  co_await RunOnWorker([folder = VynFilePath::GetLocalAssetBundleDir()] { RemoveFolder(folder); });
}

}  // namespace

OSTREL_REGISTER(CacheClearPopup, OnClickPurchaseCompleteForce);

Task<> CacheClearPopup::OnCreate() {
  rootPopup->SetPositiveButtonSe(AppliEnum::ButtonSeList::NONE);
  return {};
}

Task<> CacheClearPopup::OnClickPositive() {
  SetPositiveButtonEnable(false);
  // Cleared before anything is deleted, so that if a later step fails, the next tap on the title
  // prepares again instead of trusting the old state.
  AppliInitialStatusManager::instance().isEnvironmentPrepared = false;
  co_await DeleteDownloads();
  VynFilePath::Init(true);
  // Preparing may fail before it gets this far, and nothing deleted may count as downloaded.
  co_await AppliResourceManager::UpdateVersionDataAndRemoveUnused();
  co_await AppliResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::STREAMING);

  // Preparing loads the sound afresh, which stops the title's music.
  const std::string music = AppliSoundManager::instance->CurrentBgmName();
  co_await EnvironmentUtil::PrepareEnvironment(true);
  if (!music.empty()) AppliSoundManager::instance->PlayBgm(music);

  co_await AppliTooltipManager::instance->ShowPopTooltip(
      MessageClientMasterAccessor::GetMessage(MessageId::kCacheCleared));
  Close(true);
}

void CacheClearPopup::OnClickPurchaseCompleteForce() {
  ForceConfirmPendingPurchase();
}

}  // namespace ostrel
