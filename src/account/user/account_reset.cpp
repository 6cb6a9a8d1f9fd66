#include "account/user/account_reset.h"

#include "data/saves/local_save_util.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "service/user/local_save_device_info.h"
#include "shell/appli_initial_status_manager.h"

namespace ostrel::AccountReset {
namespace {

void ForgetServerData() {
  ServerData::ResetForNewAccount();
  TempData::ResetForNewAccount();
}

}  // namespace

void ResetLocalAccount() {
  LocalSaveUtil::ResetUserLocalSave();
  ForgetServerData();
  AppliInitialStatusManager::instance().isEnvironmentPrepared = false;
}

void ForgetLocalAccount() {
  const std::string deviceId = LocalSaveDeviceInfo::Instance().deviceId;
  ForgetServerData();
  LocalSaveUtil::TruncateDataBase();
  auto& device = LocalSaveDeviceInfo::Instance();
  device.deviceId = deviceId;
  LocalSaveDeviceInfo::Save();
}

}  // namespace ostrel::AccountReset
