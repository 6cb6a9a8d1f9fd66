/*
 * Replaces the saved player in repeatable steps, with an encrypted record of the new player as
 * their journal. TakeOver writes the record, SwitchTo clears the old data and saves the new
 * player, and removing the record marks the end. CompleteTakeOver looks for a record left behind
 * and runs SwitchTo again from it. ResetLocalAccount needs no record, as it brings in no new
 * player.
 */
#include "account/user/account_reset.h"

#include <optional>

#include <fmt/format.h>

#include "data/saves/local_save_data_transfer_user_info.h"
#include "data/saves/local_save_user.h"
#include "data/saves/local_save_util.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "engine/core/log.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/core/build_settings.h"
#include "service/core/crypto_util.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_player_info.h"
#include "shell/appli_initial_status_manager.h"

namespace ostrel::AccountReset {
namespace {

std::filesystem::path TakeOverFile() {
  return PersistentDataFolder() / kTakeOverFile;
}

void ForgetServerData() {
  ServerData::ResetForNewAccount();
  TempData::ResetForNewAccount();
}

// Keyed as the saves are: it holds the player's common key.
void WriteTakeOver(const TakenOverPlayer& player) {
  const BuildSettings& settings = BuildSettings::Current();
  ReplaceFile(TakeOverFile(),
              CryptoUtil::AESEncrypt(ToJson(player), settings.saveIvSeed, settings.saveKeySeed),
              FileAccess::kOwnerOnly);
}

std::optional<TakenOverPlayer> ReadTakeOver() {
  const std::filesystem::path file = TakeOverFile();
  std::error_code error;
  // Looks at the link itself and not at its target, so a dangling link also counts as a record and
  // is removed below.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;
  try {
    const BuildSettings& settings = BuildSettings::Current();
    auto player = FromJson<TakenOverPlayer>(
        CryptoUtil::AESDecrypt(ReadFile(file), settings.saveIvSeed, settings.saveKeySeed));
    // A record that decrypts and parses but lacks the id or the key is treated like an unreadable
    // one.
    if (!player.playerId.empty() && !player.commonKey.empty()) return player;
  } catch (const FileError&) {
  } catch (const CryptoError&) {
  } catch (const JsonError&) {
  }
  // Written whole before anything else changed, so the saves are still those of the player before.
  ReportWarning(fmt::format("{} cannot be read, and the takeover that it began is left undone",
                            file.string()));
  RemoveFile(file);
  return std::nullopt;
}

// Every step may be taken again: a start after a cut takes them all.
void SwitchTo(const TakenOverPlayer& player, const std::string& email,
              const std::string& password) {
  ForgetServerData();
  // Has to come before the saves below, which it would otherwise wipe. The device id is written
  // again from the record, so it does not depend on what the truncation leaves.
  LocalSaveUtil::TruncateDataBase();
  auto& device = LocalSaveDeviceInfo::Instance();
  device.deviceId = player.deviceId;
  LocalSaveDeviceInfo::Save();

  auto& playerInfo = LocalSavePlayerInfo::Instance();
  playerInfo.playerId = player.playerId;
  playerInfo.commonKey = player.commonKey;
  LocalSavePlayerInfo::Save();
  auto& user = LocalSaveUser::Instance();
  user.playerId = player.playerId;
  user.viewId = player.viewId;
  LocalSaveUser::Save();
  LocalSaveDataTransferUserInfo::Instance().SaveData(player.transferType, email, password);

  // Comes last: while the record exists, CompleteTakeOver repeats the steps above.
  RemoveFile(TakeOverFile());
}

}  // namespace

void ResetLocalAccount() {
  LocalSaveUtil::ResetUserLocalSave();
  ForgetServerData();
  AppliInitialStatusManager::instance().isEnvironmentPrepared = false;
}

bool TakeOver(const TakenOverPlayer& player, const std::string& email,
              const std::string& password) {
  // Stands outside the try, so that a failure here reaches the caller as an exception and is not
  // mistaken for a switch that was begun.
  WriteTakeOver(player);
  try {
    SwitchTo(player, email, password);
  } catch (const FileError&) {
    return false;
  }
  return true;
}

void CompleteTakeOver() {
  const std::optional<TakenOverPlayer> player = ReadTakeOver();
  if (player) SwitchTo(*player, "", "");
}

}  // namespace ostrel::AccountReset
