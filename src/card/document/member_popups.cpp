/*
 * Holds the popup with the rewards of a member's ranks and the popup that confirms a chosen
 * member. For the rewards, master rows become one record per rank, the scroll view hands the
 * records to cells, and a cell clones an item for each reward. Captions and marks are set
 * directly, while icons load in tasks that hide their own picture on failure.
 */
#include "card/document/member_popups.h"

#include "card/card_screens.h"
#include "data/common/reward_type.h"
#include "data/master/grade_tables.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/rank_reward_caption.h"

namespace ostrel {

OSTREL_REGISTER(MemberRankRewardItemCell, _iconUnit);

// An icon that fails to load is hidden; the rest of the row stays.
Task<> MemberRankRewardItemCell::Initialize(std::optional<DataConvertUtil::RewardData> reward) {
  // The data for a missing reward: an item with id 0 and count 0.
  IconUnitComponent::Data data{.rewardType = RewardType::ITEM, .masterId = 0, .count = 0};
  if (reward) {
    data = {
        .rewardType = reward->rewardType, .masterId = reward->masterId, .count = reward->number};
  }
  // Switched on again first, since an earlier failed load may have hidden it.
  _iconUnit->SetActive(true);
  try {
    co_await _iconUnit->SetData(data);
  } catch (const std::exception&) {
    _iconUnit->SetActive(false);
  }
}

OSTREL_REGISTER(MemberRankRewardCell, _rankIcon, _getObj, _rewardParent, _rewardPrefab, _caption);

void MemberRankRewardCell::Show(const Data& data) {
  _getObj->SetActive(data.isGet);
  const auto rank = MasterDataAccessor::gradeMemberRank.Find(data.memberRank);
  // A record without rewards gives the caption an empty span, so both calls below can pass the
  // same argument.
  const auto rewards = data.rewardList ? std::span(*data.rewardList)
                                       : std::span<const DataConvertUtil::RewardData>();
  // A rank missing from the master is captioned by its number, so rank 7 reads "ランク7", without any
  // fan numbers.
  if (!rank) {
    _caption->Show(Format(RankFormat, data.memberRank), std::nullopt, std::nullopt, rewards);
  } else {
    // The caption gets the rank's own fans and those of the next rank, worked out from the whole
    // rank table.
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
  _rewardPrefab->SetActive(false);
  if (!data.rewardList) return;
  for (const auto& reward : *data.rewardList) {
    const Ref<MemberRankRewardItemCell> item = Clone(_rewardPrefab, _rewardParent);
    item->SetActive(true);
    // Not awaited, so one slow icon does not hold up the other items.
    item->Initialize(reward);
  }
}

// Data is taken by value, so the coroutine keeps its own copy while it waits, even if the row's
// record is replaced.
Task<> MemberRankRewardCell::LoadPictures(Data data) {
  _rankIcon->SetActive(true);
  try {
    co_await LoaderCommon::LoadMemberRankIcon(data.memberRank, _rankIcon, DestroyToken());
  } catch (const std::exception&) {
    _rankIcon->SetActive(false);
  }
}

OSTREL_REGISTER(MemberRankRewardPopup, _scrollRectView);

void MemberRankRewardPopup::Initialize(int memberId, int nowRank) {
  // Stays empty for a member without reward rows, and the popup then shows an empty list.
  DtoVector<DTOGradeMemberReward> rows;
  if (MasterDataAccessor::gradeMemberReward.IsExists(memberId)) {
    for (const auto& row : MasterDataAccessor::gradeMemberReward.All(memberId)) rows.push_back(row);
  }
  InitializeRewardList(rows, nowRank);
}

void MemberRankRewardPopup::InitializeRewardList(const DtoVector<DTOGradeMemberReward>& rows,
                                                 int nowRank) {
  std::vector<MemberRankRewardCell::Data> records;
  for (const auto& row : rows) {
    // The index is the size before the insertion, so records count from 0. The reference holds
    // until the next emplace_back, which may move the records.
    MemberRankRewardCell::Data& record = records.emplace_back(static_cast<int>(records.size()));
    record.memberRank = row->memberRankId;
    auto rewards = DataConvertUtil::RewardList(row->rewards).rewardList;
    // An empty list is left as nullopt, which the cell shows as a row without items.
    if (!rewards.empty()) record.rewardList = std::move(rewards);
    // With nowRank 5, the rows of ranks 1 to 5 are marked and rank 6 is not.
    record.isGet = nowRank >= row->memberRankId;
  }
  _scrollRectView->SetItems(std::move(records));
  _scrollRectView->ScrollToTop();
}

OSTREL_REGISTER(MemberSelectConfirmPopup, _memberImage);

void MemberSelectConfirmPopup::Initialize(int memberId, std::function<void()> callback) {
  _callback = std::move(callback);
  LoaderTalk::LoadTalkIconDefault(memberId, _memberImage);
}

// The popup's own positive action is not called.
Task<> MemberSelectConfirmPopup::OnClickPositive() {
  // An empty callback is allowed; the tap then does nothing.
  if (_callback) _callback();
  return {};
}

Task<> ShowMemberRankRewardPopup(int memberId, int nowRank) {
  // Both numbers are captured by value, so the callback needs nothing from this frame.
  co_await AppliUiPopupManager::Show<MemberRankRewardPopup>(
      MemberRankRewardPopup::kPrefab,
      [memberId, nowRank](MemberRankRewardPopup& popup) { popup.Initialize(memberId, nowRank); });
}

}  // namespace ostrel
