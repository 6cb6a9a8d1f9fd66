/*
 * Fills the achievement tab and carries out the receiving of its rewards. Open missions become
 * records in _challengeDataList and rows in the scroll list, whose callbacks lead back to
 * ReceiveReward or out to the place where the mission is done. ReceiveReward notes experience and
 * rank per category before the request and compares them with the store afterwards, which decides
 * the rank-up views and the experience rows of the popup. Store updates redraw the bonus units, or
 * the list and the receive-all button. UpdateScroll has to run before UpdateReceiveAllButton,
 * which reads the list stored by it.
 */
#include "mission/challenge/challenge_top_achievement_content.h"

#include <algorithm>

#include "data/api/requests/challenge_requests.h"
#include "data/common/color_util.h"
#include "data/master/challenge_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/server_obverver.h"
#include "data/stores/temp_data.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/panel.h"
#include "mission/challenge/challenge_lists.h"
#include "mission/challenge/challenge_top_rank_views.h"
#include "mission/challenge_transition.h"
#include "shell/loaders/page_loaders.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

namespace Master = MasterDataAccessor;
using ChallengeDataUtil::ChallengeData;
using Content = ChallengeTopAchievementContent;
using AppliEnum::ExtraRewardType;

OSTREL_REGISTER(ChallengeTopAchievementUnit, _description, _gauge, _rewardIconList, _receiveButton,
                _tryButton, _receivedObj, _disable, _categoryImage, _categoryText,
                OnClickReceiveButton, OnClickTryButton);
OSTREL_REGISTER(ChallengeTopAchievementBonusUnit, _category, _trophyImage, _bonusPercentText,
                _gauge);
OSTREL_REGISTER(ChallengeTopAchievementContent, _bonusUnitList, _challengeListScroll,
                _disableReceiveAllButton, OnClickReceiveAllButton, OnClickBonusConfirmButton);

namespace {

// ReceiveReward and ShowRewardPopup walk this array in step with their own arrays of three, so its
// order must match the experience parameters of ShowRewardPopup: collection, live, training.
constexpr ChallengeAchievementCategory kCategories[] = {ChallengeAchievementCategory::COLLECTION,
                                                        ChallengeAchievementCategory::LIVE,
                                                        ChallengeAchievementCategory::TRAINING};

// A range test: a new enum value placed between COLLECTION and TRAINING would count as ranked too,
// and Show would cast it to an ExtraRewardType.
bool IsRanked(ChallengeAchievementCategory category) {
  return category >= ChallengeAchievementCategory::COLLECTION &&
         category <= ChallengeAchievementCategory::TRAINING;
}

}  // namespace

unsigned ChallengeTopAchievementUnit::CategoryColor(ChallengeAchievementCategory category) {
  switch (category) {
    case ChallengeAchievementCategory::COLLECTION:
      return 0x2A66E7;
    case ChallengeAchievementCategory::LIVE:
      return 0xFF383D;
    case ChallengeAchievementCategory::TRAINING:
      return 0x11B16A;
    default:
      // Show takes 0 as "leave the image's colour alone", so pure black cannot serve as a category
      // colour.
      return 0;
  }
}

// Icon 0 carries the experience and icon 1 the first reward, if there is one; further rewards are
// not drawn in the row. The icon list needs at least two entries, since at() throws otherwise.
void ChallengeTopAchievementUnit::Show(const Data& data) {
  const ChallengeData& mission = data.challengeData;
  _description->SetText(mission.description);
  ShowMissionProgress(*_gauge, mission);
  // The category's number is used directly as an ExtraRewardType, so both enums must agree on the
  // three ranked categories.
  _rewardIconList.at(0)->SetData(
      {.count = mission.exp,
       .extraRewardType = IsRanked(mission.category)
                              ? static_cast<ExtraRewardType>(mission.category)
                              : ExtraRewardType::NONE});
  const bool hasReward = !mission.rewards.rewardList.empty();
  _rewardIconList.at(1)->SetActive(hasReward);
  if (hasReward) {
    const auto& reward = mission.rewards.rewardList.front();
    _rewardIconList.at(1)->SetData(
        {.rewardType = reward.rewardType, .masterId = reward.masterId, .count = reward.number});
  }
  ShowMissionButtons(mission, *_receiveButton, *_tryButton, *_receivedObj);
  _disable->SetActive(mission.isCompleted);
  if (const unsigned color = CategoryColor(mission.category); color != 0) {
    _categoryImage->SetColor(ColorUtil::GetColorRGBA(color));
  }
  _categoryText->SetText(ChallengeDataUtil::ToLabelString(mission.category));
}

void ChallengeTopAchievementUnit::OnClickReceiveButton() {
  if (item().onClickReceive) item().onClickReceive(item().challengeData.detailId);
}

void ChallengeTopAchievementUnit::OnClickTryButton() {
  if (item().onClickTry) item().onClickTry(item().challengeData);
}

// Shows the rank that the category's experience has reached and the way to the next. If the
// current rank starts at 100, the next at 250 and the experience is 180, the gauge stands at 80 of
// 150 and the text gives 70 as missing.
void ChallengeTopAchievementBonusUnit::UpdateData() {
  const int exp = ServerData::userChallengeAchievement->GetExp(_category);
  const auto current = ChallengeAchievementRankMasterAccessor::GetRank(exp);
  // With no rank for this experience the unit keeps what it last showed.
  if (!current) return;
  DtoPtr<DTOChallengeAchievementRank> next;
  for (const auto& rank : Master::challengeAchievementRank.All()) {
    // The next rank is looked up by id, not by experience, so rank ids must be consecutive: a gap
    // would make the unit show MAX below the top rank.
    if (rank->id == current->id + 1) {
      next = rank;
      break;
    }
  }
  _trophyImage->Load(
      LoaderChallenge::LoadAchievementRankIcon(current->id, _category, _trophyImage->image()));
  _bonusPercentText->SetText(Format("+{0}%", current->totalScoreUpPercent));
  if (next) {
    _gauge->SetValue(0, next->totalExp - current->totalExp, exp - current->totalExp);
    _gauge->SetText(Format("あと{0}", next->totalExp - exp));
  } else {
    // At the last rank there is no span to measure, so the gauge is simply drawn full.
    _gauge->SetValue(0, 1, 1);
    _gauge->SetText("MAX");
  }
}

Task<> ChallengeTopAchievementContent::Initialize() {
  UpdateBonus();
  UpdateScroll();
  UpdateReceiveAllButton();
  // Experience and mission state arrive through separate subjects, so a change of one redraws just
  // the parts that depend on it.
  ServerObverver::UserChallengeAchievement::UpdateSubject.Subscribe(this,
                                                                    [this] { UpdateBonus(); });
  ServerObverver::UserChallengeAchieveAchievement::UpdateSubject.Subscribe(this, [this] {
    UpdateScroll();
    UpdateReceiveAllButton();
  });
  co_return;
}

void ChallengeTopAchievementContent::UpdateBonus() {
  for (const auto& unit : _bonusUnitList) unit->UpdateData();
}

// Reads the table anew on each call, so missions whose period has begun or ended since the last
// call appear or drop out. Each row gets its own copy of the record and does not point into
// _challengeDataList.
void ChallengeTopAchievementContent::UpdateScroll() {
  _challengeDataList.SetAndNotify(OpenMissions(Master::challengeAchievement.All()));
  std::vector<ChallengeTopAchievementUnit::Data> rows;
  for (const ChallengeData& mission : _challengeDataList.Value()) {
    rows.emplace_back(mission, Bind(this, [this](int detailId) { ReceiveReward({detailId}); }),
                      [](ChallengeData chosen) { ChallengeDataUtil::DoTransition(chosen); });
  }
  _challengeListScroll->SetItems(std::move(rows));
  _challengeListScroll->ReloadData(true);
}

void ChallengeTopAchievementContent::UpdateReceiveAllButton() {
  // An empty list also counts as nothing to receive.
  _disableReceiveAllButton->SetActive(
      std::ranges::none_of(_challengeDataList.Value(), &ChallengeData::CanReceive));
}

// Builds the list afresh instead of reading _challengeDataList, so the answer does not depend on
// Initialize having run.
bool ChallengeTopAchievementContent::CanReceiveAny() const {
  return std::ranges::any_of(OpenMissions(Master::challengeAchievement.All()),
                             &ChallengeData::CanReceive);
}

Task<> ChallengeTopAchievementContent::OnClickReceiveAllButton() {
  // The ids are copied out before the await, because a store update can replace _challengeDataList
  // while the request runs.
  std::vector<int> ids;
  for (const ChallengeData& mission : _challengeDataList.Value()) {
    if (mission.CanReceive()) ids.push_back(mission.detailId);
  }
  if (!ids.empty()) co_await ReceiveReward(std::move(ids));
}

// Works in a fixed order: snapshot, request, a rank-up view for each category that rose, the
// reward popup, then member and artist rank-ups. Each step is awaited, so that one is finished
// before the next opens.
Task<> ChallengeTopAchievementContent::ReceiveReward(std::vector<int> challengeDetailIdList) {
  if (challengeDetailIdList.empty()) co_return;
  const auto& achievement = ServerData::userChallengeAchievement;
  int expBefore[3];
  int rankBefore[3];
  // These values have to be read before the request is sent; afterwards the store holds the new
  // totals and the difference would be lost.
  for (int i = 0; i < 3; ++i) {
    expBefore[i] = achievement->GetExp(kCategories[i]);
    rankBefore[i] = achievement->GetCurrentRank(kCategories[i])->id;
  }
  // The answer clears missions, and their banners would slide over the rank-up lettering: they
  // wait until the rank-up and its rewards have been shown.
  AppliNotificationManager::instance->Pause();
  // Restarts the banners on each way out, also after a failed request or when the page is gone.
  // The instance is tested again because it may have disappeared during the awaits.
  const ScopeExit restartBanners([] {
    if (AppliNotificationManager::instance) AppliNotificationManager::instance->Restart();
  });
  const auto answer = co_await PostRequest<ChallengeReceiveRequest>(
      {.challengeType = ChallengeDataUtil::ChallengeTypeToApiString(
           ChallengeDataUtil::ChallengeType::ACHIEVEMENT),
       .challengeDetailIds = std::move(challengeDetailIdList)});
  // The component can be destroyed while the request is under way, and then nothing more may be
  // shown from it.
  if (!answer || IsDestroyed()) co_return;
  for (int i = 0; i < 3; ++i) {
    const int after = achievement->GetCurrentRank(kCategories[i])->id;
    // A category that climbs several ranks at once, say from 2 to 4, gets one view spanning both
    // steps.
    if (rankBefore[i] < after) co_await ShowRankUpView(kCategories[i], rankBefore[i], after);
  }
  co_await ShowRewardPopup(answer->reward, expBefore[0], expBefore[1], expBefore[2]);
  if (ServerData::userMember->IsAnyMemberRankUp()) co_await AppliUiViewManager::MemberRankUp();
  if (TempData::artistRankUpReward.IsExistData()) co_await AppliUiViewManager::ArtistRankUp();
}

Task<> ChallengeTopAchievementContent::ShowRankUpView(ChallengeAchievementCategory category,
                                                      int rankBefore, int rankAfter) {
  auto context = std::make_shared<ChallengeTopRankUpViewController::Context>();
  context->category = category;
  context->rankBefore = rankBefore;
  context->rankAfter = rankAfter;
  const CompletionSource<> closed;
  // Set before the view opens, so that a close during the animation is already recorded when
  // closed is awaited below.
  context->onClose = [closed] { closed.SetResult(); };
  const auto view = co_await OpenView<ChallengeTopRankUpViewController>(RANK_UP_VIEW, context);
  if (!view) co_return;
  co_await view->ShowAnimation();
  co_await closed.GetTask();
}

Task<> ChallengeTopAchievementContent::ShowRewardPopup(Rows<RewardModel> rewardModelList,
                                                       int beforeExpCollection, int beforeExpLive,
                                                       int beforeExpTraining) {
  const int before[] = {beforeExpCollection, beforeExpLive, beforeExpTraining};
  std::vector<RewardListRow> extraRewards;
  for (int i = 0; i < 3; ++i) {
    // With 120 before and 150 now, the category gets a row of 30; a category without gain gets
    // none.
    const int gain = ServerData::userChallengeAchievement->GetExp(kCategories[i]) - before[i];
    if (gain > 0) {
      extraRewards.push_back(
          {.number = gain, .extraRewardType = static_cast<ExtraRewardType>(kCategories[i])});
    }
  }
  // Experience alone opens no list.
  if (rewardModelList.empty()) co_return;
  co_await RunRewardListPopup(
      {.rewards = std::move(rewardModelList), .extraRewards = std::move(extraRewards)});
}

void ChallengeTopAchievementContent::OnShow() {
  ShowFirstTransitionTips(_tipsCategoryId);
}

Task<> ChallengeTopAchievementContent::OnClickBonusConfirmButton() {
  const auto popup =
      co_await AppliUiPopupManager::Show<ChallengeTopAchievementBonusPopup>(BONUS_POPUP);
  if (popup) popup->Initialize();
}

}  // namespace ostrel
