/*
 * Draws one rank of the reward list. Show sets the mark, the caption and the reward items from the
 * record, while LoadPictures fetches the rank icon in a task of its own, so the words do not wait
 * for the picture.
 */
#include "card/document/member_rank_reward_cell.h"

#include <exception>
#include <span>

#include "card/document/member_rank_reward_item_cell.h"
#include "data/master/grade_tables.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "widgets/text/rank_reward_caption.h"

namespace ostrel {

OSTREL_REGISTER(MemberRankRewardCell, _rankIcon, _getObj, _rewardParent, _rewardPrefab, _caption);

void MemberRankRewardCell::Show(const Data& data) {
  _getObj->SetActive(data.isGet);
  const auto rank = MasterDataAccessor::gradeMemberRank.Find(data.memberRank);
  // Without a reward list the caption still gets a span, an empty one.
  const auto rewards = data.rewardList ? std::span(*data.rewardList)
                                       : std::span<const DataConvertUtil::RewardData>();
  // With no master row there are no fan numbers to give, so the caption has just the rank's
  // number.
  if (!rank) {
    _caption->Show(Format(RankFormat, data.memberRank), std::nullopt, std::nullopt, rewards);
  } else {
    _caption->Show(rank->name, rank->memberFan,
                   NextRankFans(MasterDataAccessor::gradeMemberRank.All(), rank->memberFan,
                                [](const auto& row) { return row.memberFan; }),
                   rewards);
  }
  UpdateRewardItems(data);
}

// A recycled row shows only its own rewards.
void MemberRankRewardCell::UpdateRewardItems(const Data& data) {
  _rewardParent->DestroyChildren();
  // The prefab is a template: it stays hidden, and its clones are switched on one by one.
  _rewardPrefab->SetActive(false);
  if (!data.rewardList) return;
  for (const auto& reward : *data.rewardList) {
    const Ref<MemberRankRewardItemCell> item = Clone(_rewardPrefab, _rewardParent);
    item->SetActive(true);
    item->Initialize(reward);
  }
}

Task<> MemberRankRewardCell::LoadPictures(Data data) {
  // Undoes the hiding done by a failed load for an earlier record in the same row.
  _rankIcon->SetActive(true);
  try {
    co_await LoaderCommon::LoadMemberRankIcon(data.memberRank, _rankIcon, DestroyToken());
  } catch (const std::exception&) {
    _rankIcon->SetActive(false);
  }
}

}  // namespace ostrel
