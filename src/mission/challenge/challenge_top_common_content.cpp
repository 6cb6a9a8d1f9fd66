/*
 * Runs the daily, weekly and guide missions behind one row of sub-tabs. The records of each kind
 * lie in _challengeDataMap, and _currentTabIndex picks, through GetChallengeType, which of them
 * feed the scroll list and the receive-all button. Changing the tab redraws from the map without
 * reading the tables, while a store update replaces the entry of its kind, then refreshes the
 * badges and, if that kind is shown, the list. Receiving compares the season points before and
 * after the request, to show the gain beside the rewards.
 */
#include "mission/challenge/challenge_top_common_content.h"

#include <algorithm>

#include "data/api/requests/challenge_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "mission/challenge/challenge_lists.h"
#include "mission/challenge_transition.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

namespace Master = MasterDataAccessor;
using Content = ChallengeTopCommonContent;
using AppliEnum::ExtraRewardType;

OSTREL_REGISTER(ChallengeTopCommonTabUnit, _text, _badgeObj, OnClick);
OSTREL_REGISTER(ChallengeTopCommonUnit, _rewardIconList, _description, _gauge, _receiveButton,
                _tryButton, _receivedObj, _disable, OnClickReceive, OnClickTry);
OSTREL_REGISTER(ChallengeTopCommonContent, _challengeTypeList, _tabScroll, _selectedTab,
                _challengeListScroll, _disableReceiveAllButton, OnClickReceiveAllButton);

void ChallengeTopCommonTabUnit::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<const Data>(itemData);
  // Data of another type leaves _data null: the old text stays, and a tap does nothing.
  if (!_data) return;
  _text->SetText(ChallengeDataUtil::ChallengeTypeToLabelString(_data->type));
  _badgeObj->SetAction(_data->showBadge);
}

void ChallengeTopCommonTabUnit::UpdatePosition(float position) {
  FocusOnCell::UpdatePosition(position);
  _text->SetAlpha(AlphaBesideCentre(position));
}

void ChallengeTopCommonTabUnit::OnClick() {
  // The local pointer keeps the record and its callback alive during the call, should the tap lead
  // to UpdateContent replacing _data.
  if (const auto data = _data; data && data->onClick) data->onClick(data->type);
}

// Fills the icons from the left: points first if they are shown, then rewards until the icons run
// out. With three icons, points and one reward take 0 and 1, and 2 is hidden; points and three
// rewards leave the last reward undrawn.
void ChallengeTopCommonUnit::Show(const Data& data) {
  const ChallengeData& mission = data.challengeData;
  std::size_t icon = 0;
  // Points go to the pass of the season that is running, so outside a season they are not shown:
  // receiving would bring none.
  const bool hasPoints =
      (mission.type == ChallengeType::DAILY || mission.type == ChallengeType::WEEKLY) &&
      mission.challengePoint >= 1 && ChallengeSpecialSeasonMasterAccessor::GetCurrentSeason();
  if (hasPoints && icon < _rewardIconList.size()) {
    _rewardIconList[icon]->SetActive(true);
    _rewardIconList[icon++]->SetData({.count = mission.challengePoint,
                                      .extraRewardType = ExtraRewardType::CHALLENGE_EXP_SPECIAL});
  }
  for (const auto& reward : mission.rewards.rewardList) {
    if (icon >= _rewardIconList.size()) break;
    _rewardIconList[icon]->SetActive(true);
    _rewardIconList[icon++]->SetData(
        {.rewardType = reward.rewardType, .masterId = reward.masterId, .count = reward.number});
  }
  // Icons left active by a mission shown earlier in this cell have to be hidden again.
  for (; icon < _rewardIconList.size(); ++icon) _rewardIconList[icon]->SetActive(false);

  _description->SetText(mission.description);
  ShowMissionProgress(*_gauge, mission);
  ShowMissionButtons(mission, *_receiveButton, *_tryButton, *_receivedObj);
  _disable->SetActive(mission.isCompleted);
}

void ChallengeTopCommonUnit::OnClickReceive() {
  if (item().onClickReceive) item().onClickReceive(item().challengeData);
}

void ChallengeTopCommonUnit::OnClickTry() {
  if (item().onClickTry) item().onClickTry(item().challengeData);
}

int ChallengeTopCommonContent::GetTabIndex(ChallengeType type) {
  return type == ChallengeType::GUIDE ? 2 : type == ChallengeType::WEEKLY ? 1 : 0;
}

// The inverse of GetTabIndex for 0 to 2; any other index gives DAILY.
ChallengeType ChallengeTopCommonContent::GetTabType(int index) {
  return index == 2   ? ChallengeType::GUIDE
         : index == 1 ? ChallengeType::WEEKLY
                      : ChallengeType::DAILY;
}

std::vector<ChallengeData> ChallengeTopCommonContent::GetChallengeDataList(ChallengeType type) {
  switch (type) {
    case ChallengeType::DAILY:
      return OpenMissions(Master::challengeDaily.All());
    case ChallengeType::WEEKLY:
      return OpenMissions(Master::challengeWeekly.All());
    case ChallengeType::GUIDE:
      return OpenMissions(Master::challengeGuide.All());
    default:
      return {};
  }
}

// The reference points into the map, so it should not be kept across an update of that kind. The
// empty list is static so that a kind without an entry can be returned by reference too.
const std::vector<ChallengeData>& ChallengeTopCommonContent::ListOf(ChallengeType type) const {
  static const std::vector<ChallengeData> kNone;
  const auto found = _challengeDataMap.Items().find(type);
  return found == _challengeDataMap.Items().end() ? kNone : found->second;
}

// Looks at the kinds of all sub-tabs, not just the selected one, and reads the tables rather than
// the map, so it can answer before Initialize has run.
bool ChallengeTopCommonContent::CanReceiveAny() const {
  return std::ranges::any_of(_challengeTypeList, [](ChallengeType type) {
    return std::ranges::any_of(GetChallengeDataList(type), &ChallengeData::CanReceive);
  });
}

// The map is filled first because the badges in UpdateTab read it, and the index is set before
// UpdateTab because the scroller starts on it. InitType must therefore be chosen before this runs.
Task<> ChallengeTopCommonContent::Initialize() {
  _challengeDataMap.Clear();
  for (const ChallengeType type : _challengeTypeList) {
    _challengeDataMap.Set(type, GetChallengeDataList(type));
  }
  _currentTabIndex = GetTabIndex(InitType);
  UpdateTab();
  // Called directly to draw the first list and button and to tell listeners the starting kind.
  OnTabChanged(_currentTabIndex);
  ServerObverver::UserChallengeAchieveDaily::UpdateSubject.Subscribe(
      this, [this] { OnChallengeChanged(ChallengeType::DAILY); });
  ServerObverver::UserChallengeAchieveWeekly::UpdateSubject.Subscribe(
      this, [this] { OnChallengeChanged(ChallengeType::WEEKLY); });
  ServerObverver::UserChallengeAchieveGuide::UpdateSubject.Subscribe(
      this, [this] { OnChallengeChanged(ChallengeType::GUIDE); });
  co_return;
}

// The new records must be in the map before the rest, which reads them from there. For a kind that
// is not selected, the visible change is its badge.
void ChallengeTopCommonContent::OnChallengeChanged(ChallengeType type) {
  _challengeDataMap.Set(type, GetChallengeDataList(type));
  UpdateTab();
  if (GetChallengeType() == type) UpdateScroll();
  UpdateReceiveAllButton();
}

// The first call creates the records and sets up the scroller; later calls recompute the badges
// and hand over new items, leaving the selection callback in place.
void ChallengeTopCommonContent::UpdateTab() {
  const bool isFirst = _tabDataList.empty();
  if (isFirst) {
    // Ids count up in the order of _challengeTypeList, while a tap selects by GetTabIndex. The two
    // agree only if the list runs DAILY, WEEKLY, GUIDE.
    for (int id = 0; const ChallengeType type : _challengeTypeList) {
      ChallengeTopCommonTabUnit::Data& record = _tabDataList.emplace_back();
      record.id = id++;
      record.type = type;
      record.onClick = Bind(this, [this](ChallengeType clicked) {
        // A tap merely moves the scroller; the list switches in OnTabChanged, once the scroller
        // reports the new index.
        _tabScroll->FocusOnScrollView().SelectCell(GetTabIndex(clicked), 0.35f);
      });
    }
  }
  for (ChallengeTopCommonTabUnit::Data& record : _tabDataList) {
    record.showBadge = std::ranges::any_of(ListOf(record.type), &ChallengeData::CanReceive);
  }
  if (isFirst) {
    _tabScroll->Initialize(_tabDataList, _currentTabIndex);
    _tabScroll->SetOnChangeCallback(Bind(this, &Content::OnTabChanged));
  } else {
    _tabScroll->SetDataList(MakeCellItems(_tabDataList));
  }
  UpdateSelectedTab();
}

void ChallengeTopCommonContent::UpdateSelectedTab() {
  if (_currentTabIndex < 0 || _currentTabIndex >= std::ssize(_tabDataList)) return;
  auto shown = std::make_shared<ChallengeTopCommonTabUnit::Data>(_tabDataList[_currentTabIndex]);
  // Cleared on a copy, so the tabs in the scroller keep their callback while a tap on the selected
  // tab does nothing.
  shown->onClick = {};
  _selectedTab->UpdateContent(shown);
}

void ChallengeTopCommonContent::OnTabChanged(int index) {
  // Comes first, as the calls below derive the kind from it. The signal goes out last, when the
  // page already shows the new tab.
  _currentTabIndex = index;
  UpdateSelectedTab();
  UpdateScroll();
  UpdateReceiveAllButton();
  _onTabChangeSubject.Emit(GetChallengeType());
}

void ChallengeTopCommonContent::UpdateScroll() {
  std::vector<ChallengeTopCommonUnit::Data> rows;
  for (const ChallengeData& mission : ListOf(GetChallengeType())) {
    rows.emplace_back(
        mission,
        Bind(this,
             [this](ChallengeData received) { ReceiveReward(received.type, {received.detailId}); }),
        [](ChallengeData chosen) { ChallengeDataUtil::DoTransition(chosen); });
  }
  _challengeListScroll->SetItems(std::move(rows));
  _challengeListScroll->ReloadData(true);
}

void ChallengeTopCommonContent::UpdateReceiveAllButton() {
  _disableReceiveAllButton->SetActive(
      std::ranges::none_of(ListOf(GetChallengeType()), &ChallengeData::CanReceive));
}

Task<> ChallengeTopCommonContent::OnClickReceiveAllButton() {
  std::vector<int> ids;
  for (const ChallengeData& mission : ListOf(GetChallengeType())) {
    if (mission.CanReceive()) ids.push_back(mission.detailId);
  }
  if (!ids.empty()) co_await ReceiveReward(GetChallengeType(), std::move(ids));
}

Task<> ChallengeTopCommonContent::ReceiveReward(ChallengeType type,
                                                std::vector<int> challengeDetailIdList) {
  // The season is fixed before the request, so both point readings refer to the same one even if
  // it ends meanwhile. Id 0 stands for no running season and skips the points altogether.
  const auto season = ChallengeSpecialSeasonMasterAccessor::GetCurrentSeason();
  const int seasonId = season ? season->id : 0;
  const int pointsBefore =
      seasonId > 0 ? ServerData::userChallengeAchieveSpecial->GetPoint(seasonId) : 0;
  const auto answer = co_await PostRequest<ChallengeReceiveRequest>(
      {.challengeType = ChallengeDataUtil::ChallengeTypeToApiString(type),
       .challengeDetailIds = std::move(challengeDetailIdList)});
  if (!answer || IsDestroyed()) co_return;

  std::vector<RewardListRow> extraRewards;
  if (seasonId > 0) {
    // With 140 points before and 170 after, the popup gets an extra row of 30.
    const int gained = ServerData::userChallengeAchieveSpecial->GetPoint(seasonId) - pointsBefore;
    if (gained > 0) {
      extraRewards.push_back(
          {.number = gained, .extraRewardType = ExtraRewardType::CHALLENGE_EXP_SPECIAL});
    }
  }
  // Points gained without a reward open no list.
  if (answer->reward.empty()) co_return;
  co_await RunRewardListPopup({.rewards = answer->reward, .extraRewards = std::move(extraRewards)});
}

}  // namespace ostrel
