/*
 * Shows the special pass of the current season: a row of reward units with normal and premium
 * rewards, a gauge over them and buttons to receive or to buy. Initialize picks the season, builds
 * one unit per reward row and subscribes to the store. Taps end in ReceiveSpecialReward, which
 * sends the ids but changes no unit; the units change when the store's UpdateSubject fires and
 * UpdateRewardList compares old and new states. With no season, Initialize stops early, and the
 * methods that can still be reached check for it.
 */
#include "mission/challenge/challenge_top_special_content.h"

#include <algorithm>
#include <ranges>

#include "data/api/requests/challenge_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "data/saves/local_save_challenge.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/server_obverver.h"
#include "engine/core/scoped.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "shell/destinations.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/button/base_button.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

namespace Master = MasterDataAccessor;
using Content = ChallengeTopSpecialContent;
using Unit = ChallengeTopSpecialUnit;
using AppliEnum::ButtonSeList;

OSTREL_REGISTER(ChallengeTopSpecialUnit, _pointText, _canReceiveNormal, _rewardIconNormal,
                _getNormal, _rewardNormalButton, _canReceivePremium, _achievedIconPremium,
                _rewardIconPremium, _getPremium, _lockPremium, _rewardPremiumButton,
                OnClickRewardIconNormal, OnClickRewardIconPremium);
OSTREL_REGISTER(ChallengeTopSpecialContent, _termText, _currentPointText, _normalIcon, _premiumIcon,
                _premiumMessage, _rewardListScroll, _specialUnitRoot, _specialUnitPrefab,
                _lastRewardUnit, _gauge, _disablePremiumPurchase, _disableReceiveAllButton,
                _remainTimeText, _remainTimeObject, _seasonObject, _noSeasonObject,
                OnClickPremiumPurchaseButton, OnClickReceiveAllButton);

namespace {

IconUnitComponent::Data IconOf(const DataConvertUtil::RewardData& reward) {
  return {.rewardType = reward.rewardType, .masterId = reward.masterId, .count = reward.number};
}

// A unit has room for one icon per side, so only the first reward counts; an empty list gives a
// default RewardData.
DataConvertUtil::RewardData FirstReward(const std::string& rewards) {
  const auto list = DataConvertUtil::RewardList(rewards, true).rewardList;
  return list.empty() ? DataConvertUtil::RewardData{} : list.front();
}

// A linear search, run for each reward row against the received ids.
bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// Replaces the whole data and redraws from it. Callers that need the old flags must copy them
// first, as UpdateRewardList does.
void ChallengeTopSpecialUnit::SetData(Data data) {
  _data = std::move(data);
  _pointText->SetText(Format("{0}pt", _data.needPoint));
  _rewardIconNormal->SetData(IconOf(_data.rewardsNormal));
  _rewardIconPremium->SetData(IconOf(_data.rewardsPremium));
  UpdateDecoration();
}

void ChallengeTopSpecialUnit::UpdateDecoration() {
  // Reaching the points exactly is enough. With 120 of 100 points, nothing received and no
  // premium, the normal side shows as receivable, while the premium side shows the achieved icon
  // under its lock.
  const bool reached = _data.currentPoint >= _data.needPoint;
  _getNormal->SetActive(_data.isGetNormal);
  _canReceiveNormal->SetActive(reached && !_data.isGetNormal);
  SetButtonSe(*_rewardNormalButton, reached && !_data.isGetNormal);
  _getPremium->SetActive(_data.isGetPremium);
  _canReceivePremium->SetActive(reached && !_data.isGetPremium && _data.isPremiumUser);
  // The counterpart of the line above: points reached but no premium. At most one of the two marks
  // is on.
  _achievedIconPremium->SetActive(reached && !_data.isGetPremium && !_data.isPremiumUser);
  _lockPremium->SetActive(!_data.isPremiumUser);
  _rewardIconPremium->SetDisable(!_data.isPremiumUser);
  SetButtonSe(*_rewardPremiumButton, reached && !_data.isGetPremium && _data.isPremiumUser);
}

void ChallengeTopSpecialUnit::SetButtonSe(BaseButton& button, bool canReceive) {
  button.buttonSe = canReceive ? ButtonSeList::CUSTOM : ButtonSeList::NONE;
}

void ChallengeTopSpecialUnit::PlayGetAnimation(bool isPremium) {
  // The received mark must be active before its stamp animation starts, and UpdateDecoration
  // switches it on from the data.
  UpdateDecoration();
  (isPremium ? _getPremium : _getNormal)->AnimationStart("stamp", {});
}

// By now SetData has drawn the unit as unlocked, so the locked look is put back for the animation
// and removed again when it ends. _data isn't touched, so the tap rules are those of a premium
// user throughout.
void ChallengeTopSpecialUnit::PlayPremiumUnlockAnimation() {
  _rewardIconPremium->SetDisable(true);
  _lockPremium->SetActive(true);
  _lockPremium->AnimationStart("unlock", Bind(this, [this] {
                                 _rewardIconPremium->SetDisable(false);
                                 _lockPremium->SetActive(false);
                               }));
}

void ChallengeTopSpecialUnit::OnClickRewardIconNormal() {
  // The same condition as the receivable mark. A tap on a reward that is taken or out of reach
  // does nothing and sends no request.
  if (_data.isGetNormal || _data.currentPoint < _data.needPoint) return;
  if (_data.onClickRewardIconNormal) _data.onClickRewardIconNormal(_data.masterId);
}

void ChallengeTopSpecialUnit::OnClickRewardIconPremium() {
  // Adds the premium condition: reached points alone don't open this side.
  if (!_data.isPremiumUser || _data.isGetPremium || _data.currentPoint < _data.needPoint) return;
  if (_data.onClickRewardIconPremium) _data.onClickRewardIconPremium(_data.masterId);
}

// The gauge is split into 2n - 1 equal parts: one up to the first threshold and two between each
// pair after it. For {100, 200, 300} a part is 0.2, so 50 points give 0.1, 150 give 0.2 + 0.4 *
// 0.5 = 0.4, and 300 give 1. The thresholds must be in ascending order.
float ChallengeTopSpecialContent::GaugeValue(const std::vector<int>& thresholds, int points) {
  const int n = static_cast<int>(thresholds.size());
  // Without this, n = 0 would make the divisor -1 and a negative.
  if (n == 0) return 0;
  const float a = 1.0f / static_cast<float>(2 * n - 1);
  int k = -1;
  int j = -1;
  for (int i = 0; i < n; ++i) {
    // k ends as the last threshold reached and j as the first one not reached; -1 means there is
    // none.
    if (thresholds[i] <= points) k = i;
    if (j < 0 && thresholds[i] > points) j = i;
  }
  // The fill at threshold k exactly: for n = 3, k = 0 gives 0.2 and k = 2 gives 1.
  float fill = k >= 0 ? a * static_cast<float>(2 * k + 1) : 0.0f;
  if (j >= 0) {
    const int prev = k >= 0 ? thresholds[k] : 0;
    const int next = thresholds[j];
    // Keeps the divisor positive. Once a threshold is reached this holds by itself, since next is
    // above the points and prev is not.
    if (prev < next) {
      const float w = prev == 0 ? a : 2 * a;
      fill += w * static_cast<float>(points - prev) / static_cast<float>(next - prev);
    }
  }
  return std::clamp(fill, 0.0f, 1.0f);
}

// Turns a row index into a scroll position from 0 to 1. If a unit were 100 wide with no padding,
// 11 rows in a view of 500 would leave 500 to scroll: index 3 gives 0.6, and index 8 gives 1.6,
// clamped to 1.
float ChallengeTopSpecialContent::InitialScrollPosition(int index, int count, float viewWidth) {
  // One row fewer than count, because the last reward is drawn in _lastRewardUnit and not in a
  // cloned unit.
  const float scrollable =
      static_cast<float>(count - 1) * UNIT_WIDTH + UNIT_ROOT_PADDING - viewWidth;
  // Everything fits in the view, and the division below needs a positive length.
  if (scrollable <= 0) return 0;
  return std::clamp(static_cast<float>(index) * UNIT_WIDTH / scrollable, 0.0f, 1.0f);
}

int ChallengeTopSpecialContent::Points() const {
  return _dtoSeason ? ServerData::userChallengeAchieveSpecial->GetPoint(_dtoSeason->id) : 0;
}

bool ChallengeTopSpecialContent::IsPremiumUser() const {
  return _dtoSeason && ServerData::userChallengeAchieveSpecial->IsPremiumUser(_dtoSeason->id);
}

Task<> ChallengeTopSpecialContent::Initialize() {
  _dtoSeason = ChallengeSpecialSeasonMasterAccessor::GetCurrentSeason();
  _seasonObject->SetActive(static_cast<bool>(_dtoSeason));
  _noSeasonObject->SetActive(!_dtoSeason);
  // Neither the subscription nor the timer is set up on this path, so their handlers can rely on a
  // season.
  if (!_dtoSeason) {
    _lastRewardUnit->SetActive(false);
    co_return;
  }
  TermSetting();
  UpdateCurrentPoint();
  co_await CategoryIconSetting();
  // The icons load over the network or from disk at their own pace; the tab may be destroyed
  // before they arrive.
  if (IsDestroyed()) co_return;
  InitializeRewardList();
  UpdateButtons();
  UpdateRemainTime();
  // Subscribed after InitializeRewardList, so the handler finds the units already in place.
  ServerObverver::UserChallengeAchieveSpecial::UpdateSubject.Subscribe(this, [this] {
    UpdateCurrentPoint();
    UpdateRewardList();
    UpdateButtons();
  });
  // Dividing by 1000.0 keeps the fraction of an interval that is not a multiple of 1000.
  Timer::Every(this, REMAIN_TIME_UPDATE_INTERVAL / 1000.0, Bind(this, &Content::UpdateRemainTime));
}

void ChallengeTopSpecialContent::TermSetting() {
  const auto format = [](const std::string& at) {
    return AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::StringToDateTime(at),
                                               TERM_FORMAT);
  };
  _termText->SetText(format(_dtoSeason->startAt) + "〜" + format(_dtoSeason->endAt));
}

void ChallengeTopSpecialContent::UpdateCurrentPoint() {
  _currentPointText->SetText(Format("{0}pt", Points()));
}

Task<> ChallengeTopSpecialContent::CategoryIconSetting() {
  _premiumMessage->SetText(_dtoSeason->message);
  // Both icons load at the same time, and the task ends when the two are done.
  co_await WhenAll(LoaderChallenge::LoadNormalIcon(_dtoSeason->normalIcon, _normalIcon),
                   LoaderChallenge::LoadPremiumIcon(_dtoSeason->premiumIcon, _premiumIcon));
}

void ChallengeTopSpecialContent::UpdateRemainTime() {
  const std::string remain = AppliDateTimeUtil::RemainingTimeStr(
      AppliDateTimeUtil::StringToDateTime(_dtoSeason->endAt), "", 3650);
  _remainTimeText->SetText(remain);
  // A season that outlasts the count of days shows its term alone.
  _remainTimeObject->SetActive(!remain.empty());
}

void ChallengeTopSpecialContent::InitializeRewardList() {
  const auto rows = Master::challengeSpecialReward.All(_dtoSeason->id);
  const int points = Points();
  const auto receivedNormal =
      ServerData::userChallengeAchieveSpecial->GetReceivedIdsNormal(_dtoSeason->id);
  const auto receivedPremium =
      ServerData::userChallengeAchieveSpecial->GetReceivedIdsPremium(_dtoSeason->id);
  const bool isPremium = IsPremiumUser();
  // The prefab object is only a template: it is hidden here, and each clone is switched on by
  // itself.
  _specialUnitPrefab->SetActive(false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // The final row takes the fixed unit and the rows before it get clones: 5 rows make 4 clones.
    // _unitList still holds all 5 in row order, which the gauge and the search below depend on.
    Ref<Unit> unit = _lastRewardUnit;
    if (i + 1 < rows.size()) {
      unit = _specialUnitPrefab->GetNode().Clone(_specialUnitRoot)->GetComponent<Unit>();
      unit->SetActive(true);
    }
    unit->SetData({.masterId = row->id,
                   .needPoint = row->challengePoint,
                   .currentPoint = points,
                   .rewardsNormal = FirstReward(row->rewards),
                   .rewardsPremium = FirstReward(row->premiumRewards),
                   .isGetNormal = Contains(receivedNormal, row->id),
                   .isGetPremium = Contains(receivedPremium, row->id),
                   .isPremiumUser = isPremium,
                   .onClickRewardIconNormal = Bind(this, &Content::OnClickRewardIconNormal),
                   .onClickRewardIconPremium = Bind(this, &Content::OnClickRewardIconPremium)});
    _unitList.push_back(unit);
  }
  UpdateGauge();

  const int n = static_cast<int>(rows.size());
  // Finds the first row with something left to receive, whether or not its points are reached. The
  // premium side counts only for premium users. A user without premium who has taken the normal
  // rewards of rows 0 to 2 starts at row 3; when all is received, the last row stays chosen.
  int k = n - 1;
  for (int i = 0; i < n; ++i) {
    const Unit::Data& data = _unitList[i]->data();
    if (!data.isGetNormal || (isPremium && !data.isGetPremium)) {
      k = i;
      break;
    }
  }
  // Only stored here; OnShow applies it.
  _initScrollPos = InitialScrollPosition(k, n, _rewardListScroll->ViewLength());
}

void ChallengeTopSpecialContent::UpdateGauge() {
  std::vector<int> thresholds;
  // The thresholds come from the units, so the gauge can be computed only once _unitList is
  // filled.
  for (const auto& unit : _unitList) thresholds.push_back(unit->data().needPoint);
  _gauge->SetValue(GaugeValue(thresholds, Points()));
}

void ChallengeTopSpecialContent::UpdateRewardList() {
  const int points = Points();
  const auto receivedNormal =
      ServerData::userChallengeAchieveSpecial->GetReceivedIdsNormal(_dtoSeason->id);
  const auto receivedPremium =
      ServerData::userChallengeAchieveSpecial->GetReceivedIdsPremium(_dtoSeason->id);
  const bool isPremium = IsPremiumUser();
  for (const auto& unit : _unitList) {
    // A copy, so the id, the needed points, the rewards and the callbacks carry over and only the
    // user's state is replaced.
    Unit::Data data = unit->data();
    // Remembered before SetData overwrites them: the stamp plays only when a flag turns from false
    // to true. An update that merely adds points stamps nothing, and rewards received before the
    // list was built don't stamp either.
    const bool wasNormal = data.isGetNormal;
    const bool wasPremium = data.isGetPremium;
    data.currentPoint = points;
    data.isGetNormal = Contains(receivedNormal, data.masterId);
    data.isGetPremium = Contains(receivedPremium, data.masterId);
    data.isPremiumUser = isPremium;
    unit->SetData(std::move(data));
    if (!wasNormal && unit->data().isGetNormal) unit->PlayGetAnimation(false);
    if (!wasPremium && unit->data().isGetPremium) unit->PlayGetAnimation(true);
  }
  UpdateGauge();
}

void ChallengeTopSpecialContent::UpdateButtons() {
  // These objects mark a button as disabled, so they are active when the action is not available.
  _disableReceiveAllButton->SetActive(!CanReceiveAny());
  _disablePremiumPurchase->SetActive(IsPremiumUser());
}

// Of the season that the tab shows, or of the season now while the tab is not built.
bool ChallengeTopSpecialContent::CanReceiveAny() const {
  // The page asks for badges before this tab is built, when _dtoSeason is still empty.
  const auto season =
      _dtoSeason ? _dtoSeason : ChallengeSpecialSeasonMasterAccessor::GetCurrentSeason();
  if (!season) return false;
  const auto& achieved = ServerData::userChallengeAchieveSpecial;
  const int points = achieved->GetPoint(season->id);
  const bool isPremium = achieved->IsPremiumUser(season->id);
  const auto receivedNormal = achieved->GetReceivedIdsNormal(season->id);
  const auto receivedPremium = achieved->GetReceivedIdsPremium(season->id);
  return std::ranges::any_of(Master::challengeSpecialReward.All(season->id), [&](const auto& row) {
    // Must agree with the selection in OnClickReceiveAllButton, or the badge and the button would
    // promise something the request doesn't contain.
    return row->challengePoint <= points && (!Contains(receivedNormal, row->id) ||
                                             (isPremium && !Contains(receivedPremium, row->id)));
  });
}

Task<> ChallengeTopSpecialContent::OnClickRewardIconNormal(int masterId) {
  // A single id on the normal side; the empty list leaves the premium side out of the request.
  co_await ReceiveSpecialReward({masterId}, {}, DestroyToken());
}

Task<> ChallengeTopSpecialContent::OnClickRewardIconPremium(int masterId) {
  co_await ReceiveSpecialReward({}, {masterId}, DestroyToken());
}

Task<> ChallengeTopSpecialContent::OnClickReceiveAllButton() {
  if (!_dtoSeason) co_return;
  const int points = Points();
  const bool isPremium = IsPremiumUser();
  const auto receivedNormal =
      ServerData::userChallengeAchieveSpecial->GetReceivedIdsNormal(_dtoSeason->id);
  const auto receivedPremium =
      ServerData::userChallengeAchieveSpecial->GetReceivedIdsPremium(_dtoSeason->id);
  std::vector<int> normalIds;
  std::vector<int> premiumIds;
  // With rows at 100, 200 and 300, 250 points, premium, and only the first normal reward taken,
  // this collects the second row for normal and the first two for premium.
  for (const auto& row : Master::challengeSpecialReward.All(_dtoSeason->id)) {
    if (row->challengePoint > points) continue;
    if (!Contains(receivedNormal, row->id)) normalIds.push_back(row->id);
    if (isPremium && !Contains(receivedPremium, row->id)) premiumIds.push_back(row->id);
  }
  // Nothing to receive, so no request is sent.
  if (normalIds.empty() && premiumIds.empty()) co_return;
  co_await ReceiveSpecialReward(std::move(normalIds), std::move(premiumIds), DestroyToken());
}

// What the server grants stays granted, so only the pause before the popup ends with `ct`.
Task<> ChallengeTopSpecialContent::ReceiveSpecialReward(std::vector<int> normalIds,
                                                        std::vector<int> premiumIds,
                                                        CancellationToken ct) {
  // Locked before the first wait, so a second tap can't send the same ids while the request is
  // under way.
  _canvasGroup->SetInteractable(false);
  // However the receive ends, refused or ended by its error popup, the tab takes taps again.
  const ScopeExit unlock([this] { _canvasGroup->SetInteractable(true); });
  const auto answer = co_await PostRequest<ChallengeSpecialRequest>(
      {.ids = std::move(normalIds), .premiumIds = std::move(premiumIds)});
  // No answer or an empty reward list ends here without a popup; the unlock above still runs.
  if (!answer || answer->reward.empty()) co_return;
  co_await Delay(GET_ICON_ANIM_WAIT_TIME, ct);
  // Awaited inside the coroutine, so the tab stays locked until this task ends.
  co_await AppliUiPopupManager::ShowRewardListPopup({.rewards = answer->reward});
}

void ChallengeTopSpecialContent::OnClickPremiumPurchaseButton() {
  // A premium user has nothing left to buy for this season. Others are sent to the shop; the
  // premium state here changes only through the store.
  if (IsPremiumUser()) return;
  Destination::ShopPay();
}

void ChallengeTopSpecialContent::OnShow() {
  if (!_dtoSeason) return;
  // Applied on the first show and then set to -1, so coming back to the tab keeps the position the
  // user scrolled to.
  if (_initScrollPos >= 0) {
    _rewardListScroll->SetNormalizedPosition(_initScrollPos);
    _initScrollPos = -1;
  }
  // The saved season id makes the unlock animation play once per season. It is written before the
  // animations start, so leaving midway doesn't replay them.
  if (IsPremiumUser() && LocalSaveChallenge::Instance().releasedPremiumSeasonId != _dtoSeason->id) {
    LocalSaveChallenge::Instance().SetReleasedPremiumSeasonId(_dtoSeason->id);
    for (const auto& unit : _unitList) unit->PlayPremiumUnlockAnimation();
  }
  ShowFirstTransitionTips(_tipsCategoryId);
}

}  // namespace ostrel
