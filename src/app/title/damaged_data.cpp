#include "app/title/damaged_data.h"

#include "account/account_screens.h"
#include "account/user/account_reset.h"
#include "app/title/environment_util.h"
#include "data/saves/local_save_util.h"
#include "engine/os/folders.h"
#include "engine/text/strings.h"
#include "service/core/build_settings.h"
#include "service/user/local_save_error.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "shell/destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/file_error_message.h"
#include "widgets/popup/message_popup.h"

namespace ostrel::DamagedData {
namespace {

constexpr char kTitle[] = "データの破損";
constexpr char kMessage[] =
    "この端末のデータが破損しているため、<br>読み込めませんでした。<br>"
    "データ引き継ぎを設定していれば、<br>引き継ぐことで元に戻せます。";
// The saves are sound, and the keys of the settings are not theirs: mending the settings, not
// starting over, gets the player back.
constexpr char kTitleOfOtherKeys[] = "データを開けません";
constexpr char kOtherKeysMessage[] =
    "設定ファイルの鍵<br>（saveIvSeed と "
    "saveKeySeed）では、<br>この端末のデータをひとつも開けません。"
    "<br>データは壊れていないかもしれません。<br>鍵を直して、ゲームを起動しなおしてください。";
constexpr char kStartOverMessage[] =
    "読み込めないデータを消去して、<br>はじめからプレイします。<br>"
    "消去したデータは元に戻せません。<br>よろしいですか？";

// What cannot be read is of no use to either road, and would stop both.
Task<> TakeOver() {
  LocalSaveUtil::RemoveLostSaves();
  try {
    co_await EnvironmentUtil::PrepareEnvironment(true);
  } catch (const std::exception&) {
    // The player has been shown why.
    co_return;
  }
  if (IsBlank(LocalSavePlayerInfo::Instance().playerId)) {
    co_await ShowTransferTypeSelectPopup(false);
  } else {
    co_await ShowOverwriteConfirmPopup();
  }
}

Task<> StartOver() {
  if (!co_await Confirm("確認", kStartOverMessage, "消去する")) co_return;
  LocalSaveUtil::RemoveLostSaves();
  // A device that has lost its player keeps nothing of them for the next one.
  if (IsBlank(LocalSavePlayerInfo::Instance().playerId)) AccountReset::ResetLocalAccount();
  // A title of its own prepares again, and its tap registers a new player.
  Destination::Title();
}

}  // namespace

bool IsDamagedSave(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const LocalSaveError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// What is wrong with the save, and where, as the player reads it; empty when it is not known.
std::string DetailOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const LocalSaveError& lost) {
    if (lost.Place().empty()) return {};
    const char* what = "読み込めないファイルがあります。";
    if (lost.GetCause() == LocalSaveError::Cause::kFolderTaken) {
      what = "保存フォルダの場所に、ほかのものがあります。";
    } else if (lost.GetCause() == LocalSaveError::Cause::kFolderLinked) {
      what = "保存フォルダの場所に、リンクがあります。";
    } else if (lost.GetCause() == LocalSaveError::Cause::kMissing) {
      what = "見つからないファイルがあります。";
    }
    return std::string("<br>") + what + "<br>" + ShownPath(lost.Place());
  } catch (...) {
    return {};
  }
}

// Where no save at all opens with the keys of the settings, the keys are far likelier to be wrong
// than every save to be damaged.
bool AreKeysOthers() {
  const BuildSettings& settings = BuildSettings::Current();
  return !LocalSaveFile::SavesOpenWith(PersistentDataFolder(), settings.saveIvSeed,
                                       settings.saveKeySeed);
}

Task<> ShowDamagedDataPopup(std::exception_ptr error) {
  const bool areKeysOthers = AreKeysOthers();
  const std::filesystem::path& settings = BuildSettings::File();
  const std::string message =
      areKeysOthers
          ? kOtherKeysMessage + (settings.empty() ? std::string() : "<br>" + ShownPath(settings))
          : kMessage + DetailOf(error);
  co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      areKeysOthers ? kTitleOfOtherKeys : kTitle, message, true, true, "はじめから",
      "データ引き継ぎ", [] { StartOver(); }, [] { TakeOver(); });
}

}  // namespace ostrel::DamagedData
