#include "card/document/member_popups.h"

#include "card/card_screens.h"
#include "data/common/reward_type.h"
#include "data/master/grade_tables.h"
#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "service/core/string_util.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/loaders/common_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The fans that a rank spans: from its own count to one below the next rank's, or upward from the
// last rank's.
std::string FanRangeText(int memberRank) {
  const auto rank = MasterDataAccessor::gradeMemberRank.Find(memberRank);
  if (!rank) return {};
  std::optional<int> nextFans;
  for (const auto& row : MasterDataAccessor::gradeMemberRank.All()) {
    if (row->memberFan > rank->memberFan && (!nextFans || row->memberFan < *nextFans)) {
      nextFans = row->memberFan;
    }
  }
  const std::string from = Vyn::StringUtil::IntToAmountString(rank->memberFan);
  return nextFans ? Format(MemberRankRewardCell::FanRangeFormat, from,
                           Vyn::StringUtil::IntToAmountString(*nextFans - 1))
                  : Format(MemberRankRewardCell::FanFromFormat, from);
}

std::string RewardNamesText(const std::vector<DataConvertUtil::RewardData>& rewards) {
  std::string text;
  for (const auto& reward : rewards) {
    if (!text.empty()) text += MemberRankRewardCell::RewardSeparator;
    text += Format(MemberRankRewardCell::RewardNameFormat,
                   RewardUtil::GetRewardName(reward.rewardType, reward.masterId),
                   Vyn::StringUtil::IntToAmountString(reward.number));
  }
  return text;
}

}  // namespace

OSTREL_REGISTER(MemberRankRewardItemCell, _iconUnit);

// An icon that fails to load is hidden; the rest of the row stays.
Task<> MemberRankRewardItemCell::Initialize(std::optional<DataConvertUtil::RewardData> reward) {
  IconUnitComponent::Data data{.rewardType = RewardType::ITEM, .masterId = 0, .count = 0};
  if (reward) {
    data = {
        .rewardType = reward->rewardType, .masterId = reward->masterId, .count = reward->number};
  }
  _iconUnit->SetActive(true);
  try {
    co_await _iconUnit->SetData(data);
  } catch (const std::exception&) {
    _iconUnit->SetActive(false);
  }
}

OSTREL_REGISTER(MemberRankRewardCell, _rankIcon, _getObj, _rewardParent, _rewardPrefab, _rankText,
                _fanText, _rewardNameText);

void MemberRankRewardCell::Show(const Data& data) {
  _getObj->SetActive(data.isGet);
  const auto rank = MasterDataAccessor::gradeMemberRank.Find(data.memberRank);
  _rankText->SetText(rank ? rank->name : Format(RankFormat, data.memberRank));
  _fanText->SetText(FanRangeText(data.memberRank));
  _rewardNameText->SetText(data.rewardList ? RewardNamesText(*data.rewardList) : std::string());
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
    item->Initialize(reward);
  }
}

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
    MemberRankRewardCell::Data& record = records.emplace_back(static_cast<int>(records.size()));
    record.memberRank = row->memberRankId;
    auto rewards = DataConvertUtil::RewardList(row->rewards).rewardList;
    if (!rewards.empty()) record.rewardList = std::move(rewards);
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
  if (_callback) _callback();
  return {};
}

Task<> ShowMemberRankRewardPopup(int memberId, int nowRank) {
  co_await AppliUiPopupManager::Show<MemberRankRewardPopup>(
      MemberRankRewardPopup::kPrefab,
      [memberId, nowRank](MemberRankRewardPopup& popup) { popup.Initialize(memberId, nowRank); });
}

}  // namespace ostrel
