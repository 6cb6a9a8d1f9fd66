/*
 * Holds short-lived results outside the server stores, such as rank-up rewards picked out of an
 * answer by their reason. Reset drops the rewards and released songs, while ResetForNewAccount
 * drops the ranking response and the live event data too.
 */
#include "data/stores/temp_data.h"

#include "data/common/appli_enum/rewards.h"
#include "engine/core/process_state.h"

namespace ostrel {

BaseTempData<Row<RewardModel>> TempData::memberRankUpReward;
BaseTempData<Row<RewardModel>> TempData::artistRankUpReward;
BaseTempData<int> TempData::musicReleased;
std::shared_ptr<const QuestRankingInfoResponse> TempData::questRankingInfoResponse;
std::vector<EventLiveData> TempData::eventLiveDataList;

namespace {
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns(TempData::ResetForNewAccount);
}  // namespace

void TempData::UpdateReward(const Rows<RewardModel>& rewards) {
  for (const auto& reward : rewards) {
    const auto reason = static_cast<AppliEnum::ReasonType>(reward->reasonId);
    if (reason == AppliEnum::ReasonType::MEMBER_RANK_UP) memberRankUpReward.Add(reward);
    // Rewards with the reason GRADE_GROUP_RANK are the ones kept as artist rank-ups; those with
    // neither reason are passed over.
    if (reason == AppliEnum::ReasonType::GRADE_GROUP_RANK) artistRankUpReward.Add(reward);
  }
}

void TempData::Reset() {
  memberRankUpReward = {};
  artistRankUpReward = {};
  musicReleased = {};
}

void TempData::ResetForNewAccount() {
  Reset();
  questRankingInfoResponse = nullptr;
  eventLiveDataList.clear();
}

}  // namespace ostrel
