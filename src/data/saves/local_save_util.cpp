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
#include "service/core/file_util.h"
#include "service/core/vyn_file_path.h"
#include "service/user/local_save_player_info.h"
#include "service/user/local_save_version_info.h"

namespace ostrel::LocalSaveUtil {
namespace {

template <class... Save>
void LoadAll() {
  static_assert(((Save::kWhenLost == LostRecord::kStartsAgain) && ...));
  (Save::Instance(), ...);
}

}  // namespace

void ResetUserLocalSave() {
  LocalSavePlayerInfo::Reset();
  LocalSaveVersionInfo::Reset();
  LocalSaveUser::Reset();
  LocalSaveChallenge::Reset();
  LocalSaveDownloadedJasrac::Reset();
  LocalSaveInformation::Reset();
  LocalSaveInGame::Reset();
  LocalSaveNotationVersion::Reset();
  LocalSavePresent::Reset();
  LocalSaveSetting::Reset();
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

}  // namespace ostrel::LocalSaveUtil
