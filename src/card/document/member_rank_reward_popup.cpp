/*
 * Turns a member's reward rows into records for the scroll view and opens the popup that shows
 * them. Initialize looks the rows up by member; InitializeRewardList takes rows directly, so it
 * also serves a caller that already has them.
 */
#include "card/document/member_rank_reward_popup.h"

#include <utility>
#include <vector>

#include "card/card_screens.h"
#include "card/document/member_rank_reward_cell.h"
#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

OSTREL_REGISTER(MemberRankRewardPopup, _scrollRectView);

void MemberRankRewardPopup::Initialize(int memberId, int nowRank) {
  DtoVector<DTOGradeMemberReward> rows;
  // A member without rows passes on an empty list.
  if (MasterDataAccessor::gradeMemberReward.IsExists(memberId)) {
    for (const auto& row : MasterDataAccessor::gradeMemberReward.All(memberId)) rows.push_back(row);
  }
  InitializeRewardList(rows, nowRank);
}

void MemberRankRewardPopup::InitializeRewardList(const DtoVector<DTOGradeMemberReward>& rows,
                                                 int nowRank) {
  std::vector<MemberRankRewardCell::Data> records;
  for (const auto& row : rows) {
    // The record is filled in place; the reference must not be used after the next emplace_back.
    MemberRankRewardCell::Data& record = records.emplace_back(static_cast<int>(records.size()));
    record.memberRank = row->memberRankId;
    auto rewards = DataConvertUtil::RewardList(row->rewards).rewardList;
    // The optional is set just for rewards that exist, so the cell can test it alone.
    if (!rewards.empty()) record.rewardList = std::move(rewards);
    // The rank held now counts as reached: nowRank 3 marks rank 3 as well.
    record.isGet = nowRank >= row->memberRankId;
  }
  _scrollRectView->SetItems(std::move(records));
  _scrollRectView->ScrollToTop();
}

Task<> ShowMemberRankRewardPopup(int memberId, int nowRank) {
  co_await AppliUiPopupManager::Show<MemberRankRewardPopup>(
      MemberRankRewardPopup::kPrefab,
      [memberId, nowRank](MemberRankRewardPopup& popup) { popup.Initialize(memberId, nowRank); });
}

}  // namespace ostrel
