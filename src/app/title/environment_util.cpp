#include "app/title/environment_util.h"

#include <cmath>

#include "account/user/account_reset.h"
#include "account/user/appli_cloud_service_manager.h"
#include "app/title/damaged_data.h"
#include "data/api/requests/account_requests.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/master_data_archive.h"
#include "data/master/master_data_cache.h"
#include "data/saves/local_save_setting.h"
#include "data/saves/local_save_util.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/json/json.h"
#include "engine/os/device.h"
#include "engine/os/files.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "service/api/http_manager.h"
#include "service/core/build_settings.h"
#include "service/core/gzip_util.h"
#include "service/core/server_data_error.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/appli_resource_manager.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "shell/appli_environment.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/file_error_message.h"
#include "shell/services/crash_report_controller.h"
#include "shell/services/jasrac_util.h"
#include "shell/services/notification_manager.h"
#include "shell/sound/appli_movie_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/popup/simple_error_popup.h"

namespace ostrel::EnvironmentUtil {
namespace {

using enum PrepareStatus;

PrepareStatus _status = NONE;

Task<> FindServers() {
  _status = SETTING_JSON;
  co_await AppliEnvironment::Prepare();
  HttpManager::instance().Init(AppliEnvironment::data.apiServerUrl,
                               BuildSettings::Current().serverPublicKey);
  // Before any request, which would find no player and so lead to a new one.
  LocalSaveUtil::CheckPlayerKept();
  LocalSaveDeviceInfo::CreateDeviceIdIfNotExists();

  _status = RESOURCE_VERSION;
  co_await PostRequest<ResourceVersionRequest>();
  AppliResourceManager::SetAssetBundleBaseUrl(AppliEnvironment::data.resourceUrl);
  AppliResourceManager::SetMasterDataUrl(AppliEnvironment::data.masterDataUrl);
}

Task<> UpdateMasterData() {
  _status = DOWNLOAD_MASTER;
  co_await AppliResourceManager::DownloadFile(AppliResourceManager::GetMasterDataUrl(),
                                              VynFilePath::GetLocalMasterDataFilePath(), true);
  co_await NextFrame();

  _status = LOAD_MASTER_DOWNLOAD;
  co_await MasterDataCache::LoadMasterData(false);
  SetupDownloadProcess();
}

Task<> UpdateCatalog() {
  _status = INIT_RESOURCE;
  co_await AppliResourceManager::DownloadFile(AppliResourceManager::GetCatalogUrl(),
                                              VynFilePath::GetLocalCatalogFilePath(), true);
  co_await NextFrame();
  co_await AppliResourceManager::UpdateVersionDataAndRemoveUnused();
  co_await AppliResourceManager::PrepareStreamingAssetInfo();
  co_await AppliResourceManager::LoadRemoteAssetBundleManifest();
}

Task<> LoadSound() {
  _status = LOAD_SOUND;
  LocalSaveUtil::LoadSettingSaves();
  AppliSoundManager& sound = *AppliSoundManager::instance;
  co_await sound.Reload();
  const auto& settings = LocalSaveSetting::Instance();
  sound.SetVolumeBgm(settings.bgm);
  sound.SetVolumeSe(settings.se);
  sound.SetVolumeVoice(settings.voice);
  AppliMovieManager::instance->SetVolume(settings.movie);
}

Task<> RunSteps() {
  // Before anything of the saves is read: they may be half those of a player being taken over.
  AccountReset::CompleteTakeOver();
  _status = LOAD_MASTER_INIT;
  co_await MasterDataCache::LoadMasterData(true);
  co_await FindServers();
  co_await UpdateMasterData();
  co_await UpdateCatalog();
  co_await LoadSound();

  _status = OTHER;
  NotificationManager::instance->Initialize();
  JasracUtil::SetJasracResourceInfo();
}

// A damaged archive or catalogue has already displaced the old one, and popups need both.
Task<> FallBackOnWhatShips() {
  if (_status == LOAD_MASTER_DOWNLOAD) co_await MasterDataCache::LoadMasterData(true);
  if (_status == INIT_RESOURCE) {
    co_await AppliResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::STREAMING);
  }
}

// Says below the code what failed: the server's data, the connection, or the device, and for the
// device what keeps the file from being read or written, and where.
std::string DetailOf(const std::exception_ptr& error) {
  constexpr const char* kServerData =
      "サーバーから届いたデータが壊れています。<br>時間をおいて、もう一度お試しください。";
  // The archive that ships with the game is no answer of the server's.
  const bool isFromServer = _status != LOAD_MASTER_INIT;
  try {
    std::rethrow_exception(error);
  } catch (const FileError& failure) {
    // A download longer than any that the game reads is the server's, however it lies on the disk.
    if (failure.GetCause() == FileError::Cause::kTooLong &&
        failure.Path().parent_path() == VynFilePath::GetLocalAssetBundleDir()) {
      return kServerData;
    }
    // One that names no file is a damaged download, which tells nothing that the player can mend.
    if (!failure.Path().empty()) return FileErrorMessage(failure);
  } catch (const ConnectionFailure&) {
    return "サーバーに接続できませんでした。<br>通信環境をご確認の上、もう一度お試しください。";
  } catch (const ServerDataError&) {
    return kServerData;
  } catch (const GZipError&) {
    if (isFromServer) return kServerData;
  } catch (const MasterDataError&) {
    if (isFromServer) return kServerData;
  } catch (const JsonError&) {
    if (isFromServer) return kServerData;
  } catch (...) {
  }
  return {};
}

void SendToCrashReports(const std::exception_ptr& error) {
  const auto crashReport = AppliCloudServiceManager::instance->CrashReport();
  // The saves may be the very thing that has failed.
  RunGuarded([&] {
    const std::string& playerId = LocalSavePlayerInfo::Instance().playerId;
    if (!IsBlank(playerId)) crashReport->SetCrashReportUserId(playerId);
  });
  crashReport->SendException(std::runtime_error(DescribeException(error)));
}

}  // namespace

Task<> PrepareEnvironment(bool showErrorPopup) {
  bool& isPrepared = AppliInitialStatusManager::instance().isEnvironmentPrepared;
  isPrepared = false;
  _status = NONE;

  AppliIndicatorManager::Show(false);
  std::exception_ptr error;
  try {
    co_await RunSteps();
  } catch (...) {
    error = std::current_exception();
  }
  AppliIndicatorManager::Hide(true);

  if (!error) {
    isPrepared = true;
    _status = END;
    // Once: they have been written again with their defaults.
    if (showErrorPopup && !LocalSaveFile::TakeStartedAgain().empty()) {
      co_await AppliUiPopupManager::ShowSimpleMessagePopup(
          "設定の初期化", "読み込めない設定があったため、<br>初期状態に戻しました。");
    }
    co_return;
  }
  // A cancellation comes from the popup of an error that the player has already seen.
  if (!IsCancellation(error)) {
    SendToCrashReports(error);
    co_await FallBackOnWhatShips();
    if (showErrorPopup && DamagedData::IsDamagedSave(error)) {
      co_await DamagedData::ShowDamagedDataPopup(error);
    } else if (showErrorPopup) {
      co_await ShowErrorPopoup(_status, DetailOf(error));
    }
  }
  std::rethrow_exception(error);
}

bool IsEnd() {
  return _status == END;
}

int DownloadParallelism(float perProcessor, int processorCount) {
  if (perProcessor <= 0) return 1;
  return static_cast<int>(std::ceil(perProcessor * static_cast<float>(processorCount)));
}

void SetupDownloadProcess() {
  const float perProcessor =
      ConstantMasterAccessor::GetFloatValue(ConstantId::kDownloadsPerProcessor);
  AppliResourceManager::SetUp(
      DownloadParallelism(perProcessor, Device::ProcessorCount()),
      ConstantMasterAccessor::GetIntValue(ConstantId::kDownloadTimeoutSeconds));
}

Task<> ShowErrorPopoup(PrepareStatus status, std::string detail) {
  const auto popup = co_await ShowPopup<SimpleErrorPopup>();
  std::string message =
      Format("初期化に失敗しました<br>ERROR CODE : {0}", static_cast<int>(status));
  if (!detail.empty()) message += "<br><br>" + detail;
  popup->SetTitleMessage("エラー", message);
  popup->SetButtonType(SimpleErrorButtons::CLOSE);
}

}  // namespace ostrel::EnvironmentUtil
