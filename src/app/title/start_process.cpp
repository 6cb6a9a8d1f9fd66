/*
 * Takes the player from a tap on the title to the home page or the tutorial. The steps run
 * strictly in order: agreement to the terms, registration, login, the offer of the initial
 * download, and the change to downloaded resources. Refusing the terms or being offered a download
 * ends the sequence quietly, while a failed request leaves it as an exception for the caller.
 * Later steps read the user data that the login has fetched into the server data.
 */
#include "app/title/start_process.h"

#include "account/download/download_scheduler.h"
#include "account/user/appli_cloud_service_manager.h"
#include "account/user/appli_user_manager.h"
#include "app/title/popups/terms_of_service_popup.h"
#include "app/title/title_voice.h"
#include "data/api/requests/account_requests.h"
#include "data/api/requests/setting_requests.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_notation_version.h"
#include "data/saves/local_save_user.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/scoped.h"
#include "mypage/mypage_scheduler.h"
#include "service/resources/appli_resource_manager.h"
#include "service/user/local_save_player_info.h"
#include "shell/appli_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/page/appli_ui_view_transition_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/asset_download_popup.h"
#include "shell/services/appli_ad_manager.h"
#include "shell/services/attribution_util.h"
#include "shell/services/crash_report_controller.h"
#include "shell/tutorial/tutorial_manager.h"

namespace ostrel {
namespace {

bool HasChanged(int notationId) {
  return LocalSaveNotationVersion::Instance().HasNewVersion(
      notationId, NotationMasterAccessor::GetVersion(notationId));
}

// Whether the player has agreed to the present terms, now or earlier.
Task<bool> TermOfService() {
  constexpr int kTerms = TermsOfServicePopup::kTermsNotationId;
  constexpr int kPolicy = TermsOfServicePopup::kPolicyNotationId;
  const auto& agreed = LocalSaveNotationVersion::Instance();
  // Version 0 stands for never agreed. One zero is enough: with terms at 3 and policy at 0, the
  // player gets the first-time popup, not the update one.
  const bool isFirstTime = agreed.GetVersion(kTerms) == 0 || agreed.GetVersion(kPolicy) == 0;
  if (!isFirstTime && !HasChanged(kTerms) && !HasChanged(kPolicy)) co_return true;

  const auto popup = co_await AppliUiPopupManager::Show<TermsOfServicePopup>(
      isFirstTime ? TermsOfServicePopup::kPrefab : TermsOfServicePopup::kUpdatePrefab);
  // An update shows only the documents whose version has moved; the first-time popup is left as
  // its prefab has it.
  if (!isFirstTime) popup->SetButtonDisplay(HasChanged(kTerms), HasChanged(kPolicy));
  // Only the positive close counts as agreement, and the popup itself saves the versions then.
  co_return co_await popup->Closed() == CloseType::POSITIVE;
}

Task<> UserRegister() {
  // Makes the sequence repeatable: when the login fails after a registration, the next tap goes
  // straight to the login and does not register a second player.
  if (AppliUserManager::IsRegistered()) co_return;
  co_await AppliUserManager::Register("", "", "", "");
  AttributionUtil::LogEvent("REGISTER", 0);
  AppliAdManager::instance->OfferwallRequestContent();
}

// The title shows the ids of this save before the login, and a damaged one has lost them.
void KeepTitleIds() {
  const Row<UserModel>& user = ServerData::userInfo->user;
  LocalSaveUser& saved = LocalSaveUser::Instance();
  // Nothing is written when there is no user row or when both ids already match, so an ordinary
  // login does not touch the save.
  if (!user || (saved.playerId == user->playerId && saved.viewId == user->viewId)) return;
  saved.playerId = user->playerId;
  saved.viewId = user->viewId;
  saved.Save();
}

Task<> Login() {
  AppliCloudServiceManager::instance->CrashReport()->SetCrashReportUserId(
      LocalSavePlayerInfo::Instance().playerId);
  // The session comes first, as the requests after it are made on behalf of the logged-in player.
  co_await AppliUserManager::CrateSession();
  co_await PostRequest<UserInfoRequest>();
  // Whether the tutorial is complete is known only from the user info just fetched, so this check
  // cannot move up.
  if (ServerData::userInfo->IsCompleteTutorial()) co_await PostRequest<UserSettingGetRequest>();
  KeepTitleIds();

  LocalSaveInGame::Instance().autoPlayLatestSetCount = 0;
  LocalSaveInGame::Instance().Save();
}

// False when nothing is missing.
Task<bool> OfferInitialDownload() {
  std::vector<std::string> names;
  AssetBundleDownloadProcessInfo missing;
  {
    AppliIndicatorManager::Show(false);
    const ScopeExit hide([] { AppliIndicatorManager::Hide(false); });
    names = co_await AppliManager::instance->GetInitialDownloadList();
    // The braces end the indicator's scope here, so it is gone before the popup opens, and also
    // when one of the two calls throws.
    missing = co_await AppliResourceManager::GetDownloadInfoAsync(names, true, true);
  }
  if (missing.totalCount == 0) co_return false;

  const auto popup = co_await ShowPopup<AssetDownloadPopup>();
  popup->SetData(missing.totalSize);
  // The names are copied into the callback, because this coroutine has finished by the time the
  // player answers.
  popup->callBack = [names] {
    OpenPage<DownloadScheduler>(
        [&](DownloadSceneContext& context) { context.downloadList = names; });
  };
  // True means that the popup has taken over, and the start process ends without waiting for the
  // answer.
  co_return true;
}

Task<> UseDownloadedResources() {
  return AppliManager::instance->ChangeResourceMode(VynEnum::ResourceLoadType::DOWNLOAD, false);
}

Task<> GoMyPage() {
  AppliUiViewTransitionManager& curtain = *AppliUiViewTransitionManager::instance;
  co_await curtain.Show(AppliEnum::PrefabSceneTransitionType::TYPE_SIMPLE);
  try {
    co_await UseDownloadedResources();
  } catch (...) {
    // The curtain already covers the title here. Without closing it, a failure would leave the
    // player in front of a covered page with no way to tap again.
    curtain.Close();
    throw;
  }
  // Not awaited, so the voice carries on while the next page opens.
  PlayVoice(TitleVoice::kLeaving);
  const auto home = std::make_shared<MypageScheduler>();
  // The home page is told not to stop voices, or it would cut off the one just begun.
  home->isStopVoice = false;
  OpenPage(home);
}

Task<> GoTutorial() {
  co_await UseDownloadedResources();
  PlayVoice(TitleVoice::kLeaving);
  co_await TutorialManager::instance->PlayNextTutorial();
}

}  // namespace

Task<> StartProcess() {
  if (!co_await TermOfService()) co_return;
  co_await UserRegister();
  co_await Login();
  if (co_await OfferInitialDownload()) co_return;
  co_await (ServerData::userInfo->IsCompleteTutorial() ? GoMyPage() : GoTutorial());
}

}  // namespace ostrel
