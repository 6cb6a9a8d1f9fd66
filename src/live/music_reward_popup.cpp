/*
 * Fills a popup with a song's goals, one tab for each difficulty. Initialize builds the tabs,
 * fetches the player's records and then opens the chosen tab. A tab change runs RefreshReward,
 * which fills the blocks, plays their stamps in turn and ends with the caller's callback.
 */
#include "live/music_reward_popup.h"

#include "data/api/endpoints/quest_endpoints.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "live/music_game_util.h"
#include "live/result/music_rewards.h"
#include "service/api/abstract_base_request.h"
#include "shell/popup/root_popup.h"
#include "widgets/button/tab_controller.h"

namespace ostrel {

OSTREL_REGISTER(MusicRewardPopup, _musicRewards, _tabController, _rewardParent, _tabParent);

Task<> MusicRewardPopup::Initialize(int musicId, int selectDifficult,
                                    std::optional<MusicPreData> preData) {
  _musicId = musicId;
  _selectDifficult = selectDifficult;
  _preData = std::move(preData);
  _rewardParent->SetActive(false);
  _tabParent->SetActive(false);
  // Reads `_musicId`, so it must come after the assignments above.
  InitializeTab();

  // Without the player's records, as after a refusal, the goals show as not yet reached: on a
  // result they still play, and let the player on.
  if (const auto answer = co_await UnlessRefused(MusicGameUtil::UserMusicInfoRequest(musicId))) {
    _musicUserDataList = answer->user_music_list;
  }
  _rewardParent->SetActive(true);
  _tabParent->SetActive(true);
  _tabController->SetSelected(selectDifficult - 1);
  TabChange(selectDifficult - 1);
}

// A difficulty for which the song has no goals gets no tab.
void MusicRewardPopup::InitializeTab() {
  const auto difficulties = MasterDataAccessor::musicDifficult.All();
  std::vector<std::string> names;
  for (const auto& difficulty : difficulties) names.push_back(difficulty->name);
  _tabController->Initialize(
      {.tabButtonNameList = names, .onClickTab = Bind(this, &MusicRewardPopup::TabChange)});

  const auto goals = MasterDataAccessor::musicDetailChallenge.All(_musicId);
  for (int index = 0; index < std::ssize(difficulties); ++index) {
    // Tab 0 stands for difficulty 1, so the master rows must run in order of difficulty, without
    // gaps.
    const auto goal = goals.First([index](const auto& row) { return row.difficult == index + 1; });
    _tabController->SetActive(index, goal != nullptr);
  }
}

void MusicRewardPopup::TabChange(int index) {
  _difficult = index + 1;
  RefreshReward();
}

Task<> MusicRewardPopup::RefreshReward() {
  // Keeps its defaults when the player has no row for this difficulty.
  UserMusicModel record;
  for (const auto& row : _musicUserDataList) {
    if (row->difficult == _difficult) record = *row;
  }
  // The earlier values belong to the difficulty that the popup was opened for. Another tab gets
  // null, or it would compare two difficulties.
  const MusicPreData* preData = _preData && _difficult == _selectDifficult ? &*_preData : nullptr;
  for (int i = 0; i < std::ssize(_musicRewards); ++i) {
    // Block 0 gets type 1, so the blocks must be listed in the order of the enum.
    _musicRewards[i]->Initialize(static_cast<MusicChallengeType>(i + 1), _difficult, _musicId,
                                 record, preData);
  }
  // All blocks are filled before the first stamp, and each waits for the one before it.
  for (const auto& block : _musicRewards) co_await block->PlayGetAnimation();
  CallIfSet(_endAnimation);
}

void MusicRewardPopup::SetHideButtonType() {
  SetButtonType(false, false);
  _showCloseIcon = false;
  _isSpaceClickClose = false;
  _isCloseByEsc = false;
  if (rootPopup) rootPopup->SetCloseIcon(false);
}

}  // namespace ostrel
