/*
 * Runs ready-made presentations as sequences of awaited screens, reading what they show from the
 * shared stores as each sequence advances.
 */
#include "shell/view/presentations.h"

#include "data/common/reward_type.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_info.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {

Task<> AppliUiViewManager::MemberRankUp() {
  auto rankUps = ServerData::userMember->GetRankUpDataList();
  // rankUps already holds its own copy, so the store can be emptied before the wait; a second call
  // then finds no old entries.
  ServerData::userMember->ClearRankUpDataList();
  co_await Presentation::MemberRankUpView(std::move(rankUps));
  co_await Presentation::RankUpRewardList("武将ランク報酬", TempData::memberRankUpReward.Get());
}

Task<> AppliUiViewManager::ArtistRankUp(std::optional<int> beforeRank) {
  const Row<UserModel> user = ServerData::userInfo->user;
  const Row<UserModel> before = ServerData::userInfo->prevUser;
  // Without a given rank the previous user row supplies it; without that row the current one does,
  // and both ranks come out equal.
  co_await Presentation::ArtistRankUpView(beforeRank.value_or((before ? before : user)->rank),
                                          user->rank);
  co_await Presentation::RankUpRewardList("総合武将ランク報酬", TempData::artistRankUpReward.Get());
}

Task<> AppliUiViewManager::ShowCardRewardAnimationView(Rows<RewardModel> rewards) {
  constexpr int kCard = static_cast<int>(RewardType::CARD);
  // CARD in either field is enough to stay, so a card converted to something else is still shown.
  std::erase_if(rewards, [](const Row<RewardModel>& reward) {
    return reward->type != kCard && reward->typeConverted != kCard;
  });
  if (rewards.empty()) return {};
  return Presentation::CardRewardAnimationView(std::move(rewards));
}

}  // namespace ostrel
