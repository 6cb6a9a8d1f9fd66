/*
 * Handles the local saves as a group: it resets them, empties their directories, loads the
 * settings and deals with lost records. Two records name the player, LocalSavePlayerInfo and
 * LocalSaveUser, and CheckPlayerKept() compares them to tell a lost player from a device that
 * never had one. Code that removes the first must therefore remove the second as well.
 */
#include "data/saves/local_save_util.h"

#include "data/saves/local_save_card_list_setting.h"
#include "data/saves/local_save_challenge.h"
#include "data/saves/local_save_data_transfer_user_info.h"
#include "data/saves/local_save_deck.h"
#include "data/saves/local_save_downloaded_jasrac.h"
#include "data/saves/local_save_force_info.h"
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_information.h"
#include "data/saves/local_save_mypage.h"
#include "data/saves/local_save_notation_version.h"
#include "data/saves/local_save_present.h"
#include "data/saves/local_save_quest.h"
#include "data/saves/local_save_setting.h"
#include "data/saves/local_save_shop_limited.h"
#include "data/saves/local_save_story_member.h"
#include "data/saves/local_save_user.h"
#include "engine/text/strings.h"
#include "service/core/file_util.h"
#include "service/core/vyn_file_path.h"
#include "service/user/local_save_player_info.h"
#include "service/user/local_save_version_info.h"

namespace ostrel::LocalSaveUtil {
namespace {

// Calls Instance() on each type in the order given. A type whose kWhenLost is not kStartsAgain
// stops the build, so other saves cannot join this list by mistake.
template <class... Save>
void LoadAll() {
  static_assert(((Save::kWhenLost == LostRecord::kStartsAgain) && ...));
  (Save::Instance(), ...);
}

}  // namespace

void ResetUserLocalSave() {
  // The title's ids go first: without the player's record they would count it as lost.
  LocalSaveUser::Reset();
  LocalSavePlayerInfo::Reset();
  LocalSaveVersionInfo::Reset();
  LocalSaveChallenge::Reset();
  LocalSaveDownloadedJasrac::Reset();
  LocalSaveInformation::Reset();
  LocalSaveInGame::Reset();
  LocalSaveNotationVersion::Reset();
  LocalSavePresent::Reset();
  LocalSaveSetting::Reset();
  // This type's own Reset() runs here, so the stored address and password go as well.
  LocalSaveDataTransferUserInfo::Reset();
  LocalSaveCardListSetting::Reset();
  LocalSaveQuest::Reset();
  LocalSaveShopLimited::Reset();
  LocalSaveMypage::Reset();
  LocalSaveForceInfo::Reset();
  LocalSaveDeck::Reset();
}

void TruncateDataBase() {
  VynFilePath::Init(false);
  DirectoryUtil::TrancateDirctory(VynFilePath::GetLocalSaveDataDir());
  DirectoryUtil::TrancateDirctory(VynFilePath::GetLocalSaveBackUpDataDir());
}

void LoadSettingSaves() {
  LoadAll<LocalSaveSetting, LocalSaveInGame, LocalSaveDeck, LocalSaveCardListSetting,
          LocalSaveQuest, LocalSavePresent, LocalSaveMypage, LocalSaveStoryMember>();
}

// Throws only when LocalSaveUser names a player whose record is gone; otherwise a missing record
// passes as a device without a player.
void CheckPlayerKept() {
  const auto parsePlayer = [](std::string_view json) {
    // The parsed value is dropped: parsing only tests that the text reads as a player's record.
    static_cast<void>(FromJson<LocalSavePlayerInfo>(json));
  };
  if (LocalSaveFile(LocalSavePlayerInfo::kFileName).Read(parsePlayer).hasRecord) return;
  // Written right after the player's record, and only once there is a player.
  static std::string namedPlayer;
  // The string is static and keeps its value between calls, so an id from an earlier check must be
  // cleared first.
  namedPlayer.clear();
  const LocalSaveFile ids(LocalSaveUser::kFileName);
  try {
    ids.Read([](std::string_view json) { namedPlayer = FromJson<LocalSaveUser>(json).playerId; });
  } catch (const LocalSaveError&) {
    // They are made again from the login, and tell nothing now.
  }
  // No ids file, one that could not be read and a blank id all end here.
  if (IsBlank(namedPlayer)) return;
  const std::filesystem::path player = LocalSaveFile(LocalSavePlayerInfo::kFileName).MainPath();
  throw LocalSaveError(
      player.string() + " and its backup are gone, though the saves name player " + namedPlayer,
      player, LocalSaveError::Cause::kMissing);
}

void RemoveLostSaves() {
  LocalSaveFile::RemoveLost();
  const LocalSaveFile player(LocalSavePlayerInfo::kFileName);
  std::error_code error;
  // Both the main file and the backup must be absent; either one is enough to keep the ids.
  // symlink_status looks at the entry itself, so a link whose target is gone still counts as
  // present.
  if (!std::filesystem::exists(std::filesystem::symlink_status(player.MainPath(), error)) &&
      !std::filesystem::exists(std::filesystem::symlink_status(player.BackUpPath(), error))) {
    // Left in place, the ids would make the next CheckPlayerKept() throw again.
    LocalSaveUser::Reset();
  }
}

}  // namespace ostrel::LocalSaveUtil
