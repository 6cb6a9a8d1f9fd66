/*
 * Runs the title page: it prepares the environment while the splash is still fading, picks a key
 * visual from the master data, and starts the login on a tap. The preparation and the end of the
 * splash run side by side, and both ask for the title voice when they are done. A tap or the menu
 * button prepares again if the environment is not ready. Both buttons share one busy flag, so
 * neither can start while the other is at work.
 */
#include "app/title/top_page.h"

#include "app/title/damaged_data.h"
#include "app/title/environment_util.h"
#include "app/title/key_visual.h"
#include "app/title/popups/top_menu_popup.h"
#include "app/title/start_process.h"
#include "app/title/title_voice.h"
#include "data/api/requests/account_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/system_tables.h"
#include "data/stores/server_data.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/log.h"
#include "engine/core/message_broker.h"
#include "engine/core/random.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "engine/ui/graphic.h"
#include "service/core/vyn_service_error_delegate.h"
#include "service/resources/appli_resource_manager.h"
#include "service/user/local_save_version_info.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/advertising_consent.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

constexpr float kWhiteMaskFadeTime = 0.5f;

// A blank version reads as three dashes, for example "Resource ver ---".
std::string OrDashes(const std::string& version) {
  return IsBlank(version) ? "---" : version;
}

// For work whose failure the player has been told of already. Returns whether it succeeded.
Task<bool> Attempt(Task<> work) {
  try {
    co_await work;
    co_return true;
  } catch (const std::exception&) {
    co_return false;
  }
}

}  // namespace

OSTREL_REGISTER(TopPagePrefabsSceneController, _whiteMask, _keyVisualParent, _keyVisual,
                _requestIDFA, OnClickMenuButton);

Task<> TopPagePrefabsSceneController::OnCreate() {
  CancelStrandedTasks();
  // Not awaited: the preparation below goes on while this waits for the splash to end.
  TakeOverFromSplash();
  // Taps stay off until the preparation has ended, one way or the other.
  _keyVisual->SetTouchMaskActive(false);
  ServerData::Reset();
  FillKeyVisual();
  // Subscribed before the preparation starts, so that an event sent during it is not missed.
  MessageBroker::Receive<ResourceVersionRequest::ResourceGetEndEvent>().Subscribe(
      this, &Self::SetVersionText);

  const bool isPrepared = co_await Attempt(EnvironmentUtil::PrepareEnvironment(true));
  // Switched on after a failure too, because a tap is then the player's way to try again.
  _keyVisual->SetTouchMaskActive(true);
  if (!isPrepared) {
    // Only a preparation that gets as far as the sound ends the last page's music.
    AppliSoundManager::instance->StopBgm();
    co_return;
  }
  AppliSoundManager::instance->PlayBgm(_bgmName);
  if (co_await Attempt(ChooseKeyVisual())) TryTitleVoice();
}

Task<> TopPagePrefabsSceneController::TakeOverFromSplash() {
  const auto& status = AppliInitialStatusManager::instance();
  const bool isSplashShown = status.isSplashAnimationStarted && !status.isSplashScreenEnd;
  _whiteMask->SetActive(isSplashShown);
  if (isSplashShown) {
    // The token ends the wait if the page is destroyed before the splash has finished.
    co_await WaitUntil([&] { return status.isSplashScreenEnd; }, DestroyToken());
    co_await IDFAConfirm();
    // The mask is deactivated only once the fade is complete; earlier, the white would vanish at a
    // stroke.
    TweenAlpha(_whiteMask, 0, kWhiteMaskFadeTime).OnComplete([this] {
      _whiteMask->SetActive(false);
    });
  }
  _keyVisual->ShowAnimationStart();
  TryTitleVoice();
}

Task<> TopPagePrefabsSceneController::ChooseKeyVisual() {
  std::vector<int> candidates;
  for (const auto& image : MasterDataAccessor::topImage.All()) {
    // Rows of type 0 are never drawn, and the others only within their period.
    if (image->type != 0 && AppliDateTimeUtil::IsBetween(image->startAt, image->endAt)) {
      candidates.push_back(image->id);
    }
  }
  // With no candidate the picture already on the page stays, and the draw below is kept from
  // indexing an empty list.
  if (candidates.empty()) co_return;

  const int id = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
  const auto chosen = co_await AppliResourceManager::LoadAssetAsync<Template>(
      Format("misc/prefabs/page/top/key_visual/{0}_prefab", id), true, DestroyToken());
  // The old picture is removed only after the new one has loaded, so a failed load does not leave
  // the page bare.
  if (!chosen) co_return;
  _keyVisualParent->DestroyChildren();
  _keyVisual = chosen->Instantiate<KeyVisual>(_keyVisualParent);
  // The new picture has its own tap target, callback and texts. What was set on the old one is
  // gone with it, so all of it is set again here.
  _keyVisual->SetTouchMaskActive(true);
  FillKeyVisual();
  SetVersionText();
}

void TopPagePrefabsSceneController::FillKeyVisual() {
  KeyVisualCommon& common = _keyVisual->Common();
  common.SetCallback(Bind(this, &Self::OnClickStart));
  common.SetAppVer();
  // The page must open even when the saves are lost, or it could not say so.
  RunGuarded([&] { common.SetPlayerId(); });
}

void TopPagePrefabsSceneController::SetVersionText() {
  const auto& versions = LocalSaveVersionInfo::GetVersionInfo();
  _keyVisual->Common().SetResourceVer(OrDashes(versions.resourceVersion));
  _keyVisual->Common().SetMasterVer(OrDashes(versions.masterDataVersion));
}

void TopPagePrefabsSceneController::TryTitleVoice() {
  // Both conditions are needed, since the voices come from the master data and sound that the
  // preparation loads.
  if (_keyVisual->IsAnimationStarted() && EnvironmentUtil::IsEnd()) PlayVoice(TitleVoice::kCall);
}

Task<> TopPagePrefabsSceneController::PrepareIfNeeded(bool showErrorPopup) {
  // Usually the preparation made on opening still holds, and the tap goes on at once. After a
  // failure or an interrupted cache clear it does not.
  if (AppliInitialStatusManager::instance().isEnvironmentPrepared) co_return;
  co_await EnvironmentUtil::PrepareEnvironment(showErrorPopup);
  AppliSoundManager::instance->PlayBgm(_bgmName);
}

Task<> TopPagePrefabsSceneController::OnClickStart() {
  if (_isBusy) co_return;
  // Set before the first wait, so a second tap already finds it, and released on every way out,
  // exceptions included.
  const ScopedFlag busy(_isBusy);
  AppliSoundManager::instance->PlaySe("se_tap_1");
  if (!co_await Attempt(PrepareIfNeeded(true))) co_return;
  // Compared after a failure: if the count is 2 before and 3 after, the player has already seen an
  // error, and the general popup stays away.
  const int reportsBefore = VynServiceErrorDelegate::ReportCount();
  try {
    // Handlers are tried in order, so a cancelled start leaves through the first one without any
    // popup.
    co_await StartProcess();
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception&) {
    // Requests and downloads have popups of their own; without this the tap would do nothing.
    // A save that is lost would fail every tap alike, so the player is led out of it instead.
    if (DamagedData::IsDamagedSave(std::current_exception())) {
      DamagedData::ShowDamagedDataPopup(std::current_exception());
    } else if (VynServiceErrorDelegate::ReportCount() == reportsBefore) {
      EnvironmentUtil::ShowErrorPopoup(PrepareStatus::OTHER);
    }
    // Passed on after the popup, so that whoever runs the task still learns of the failure.
    throw;
  }
}

Task<> TopPagePrefabsSceneController::OnClickMenuButton() {
  if (_isBusy) co_return;
  const ScopedFlag busy(_isBusy);
  // The result is ignored on purpose: the menu opens even when preparing fails, which keeps the
  // cache clear and the contact form within reach.
  co_await Attempt(PrepareIfNeeded(false));
  co_await ShowPopup<TopMenuPopup>();
}

}  // namespace ostrel
