/*
 * Fills the top page of an event and sends its buttons on to other pages. OnCreate collects the
 * picture loads, fills the closing time and the player's status, and only then waits for the
 * pictures, so the texts do not depend on them. The status is read from the stores at that moment,
 * which means the player's point and rank must have been fetched before the page opens. Buttons
 * either pass the event's id to a destination or raise a toast over the stage.
 */
#include "mission/event/event_basic_top_page.h"

#include "data/common/appli_date_time_util.h"
#include "data/master/event_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/event_util.h"
#include "data/stores/event_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mission/event/event_basic_top_page_scheduler.h"
#include "shell/destinations.h"
#include "shell/loaders/page_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/tooltip/pop_tooltip.h"

namespace ostrel {
namespace {

// Over the stage beside the status column, which reaches into the middle of a squarer screen.
Task<> ShowTooltip(std::string text, Ref<Node> stage) {
  // Text and stage are taken by value, as the coroutine needs them after this wait, when the
  // caller's own may be gone. Both the toast and the stage are tested afterwards, since either can
  // be empty by then.
  const auto toast = co_await AppliTooltipManager::instance->ShowPopTooltip(
      std::move(text), true, AppliEnum::FontColorType::black);
  if (toast && stage) toast->StandOver(*stage);
}

// The rank format with a dash in place of the number.
std::string NoRankText() {
  std::string text = EventBasicTopUserStatusUI::RANKING_FORMAT;
  // Turns "{0:#,0} 位" into "- 位". The searched part must match RANKING_FORMAT to the letter: if it
  // is not found, replace throws out_of_range.
  text.replace(text.find("{0:#,0}"), std::string_view("{0:#,0}").size(), "-");
  return text;
}

}  // namespace

OSTREL_REGISTER(EventBasicTopUserStatusUI, _eventPointText, _nextRewardRoot, _eventFinishedObject,
                _nextRewardObject, _rewardIcon, _needPointText, _rewardCompletedObject, _storyRoot,
                _nextStoryPointText, _storyCompletedObject, _rankingText);
OSTREL_REGISTER(EventBasicTopPrefabSceneController, _bgImage, _memberImage, _logoImage, _termText,
                _userStatus, _rewardBadge, _storyButton, _stage, OnClickHowToPlayButton,
                OnClickBonusButton, OnClickRewardButton, OnClickRankingButton,
                OnClickEventShopButton, OnClickStoryButton, OnClickEventLive);

void EventBasicTopUserStatusUI::Initialize(int eventId) {
  _eventPointText->SetText(Format(EVENT_POINT_FORMAT, EventUtil::GetCurrentEventPoint(eventId)));

  const auto event = MasterDataAccessor::events.Find(eventId);
  // Open lasts until questEndAt, while the term text of the page shows endAt. An id without an
  // event row counts as finished.
  const bool isOpen = event && AppliDateTimeUtil::IsBetween(event->startAt, event->questEndAt);
  _nextRewardRoot->SetActive(isOpen);
  _eventFinishedObject->SetActive(!isOpen);

  const auto next = EventUtil::GetNextDtoEventRewardPoint(eventId);
  // No next reward means that all are earned, and the completed note takes the place of the icon
  // and the needed point.
  _nextRewardObject->SetActive(next.reward != nullptr);
  _rewardCompletedObject->SetActive(next.reward == nullptr);
  if (next.reward) {
    const auto rewards = DataConvertUtil::RewardList(next.reward->rewards, true);
    // If the reward text yields nothing, the icon is left as it is, but the needed point is still
    // shown.
    if (!rewards.rewardList.empty()) _rewardIcon->SetData(rewards.rewardList.front(), {});
    _needPointText->SetText(Format(EVENT_POINT_FORMAT, next.needPoint));
  }

  const auto myself = ServerData::rankingMyself->GetByEventId(eventId);
  // Ranks start at 1, so a missing entry and a rank of 0 both show the dash.
  _rankingText->SetText(myself && myself->ranking >= 1 ? Format(RANKING_FORMAT, myself->ranking)
                                                       : NoRankText());
}

int EventBasicTopPrefabSceneController::EventId() const {
  // Read from the scene context on each call, so the buttons and OnCreate use the same id without
  // a copy to keep in step.
  return GetSceneContext<EventBasicTopSceneContext>()->eventId;
}

Task<> EventBasicTopPrefabSceneController::OnCreate() {
  const int eventId = EventId();
  const auto event = MasterDataAccessor::events.Get(eventId);
  std::vector<Task<>> loads;
  loads.push_back(LoaderEvent::LoadEventBg(eventId, _bgImage));
  loads.push_back(LoaderEvent::LoadEventMember(eventId, _memberImage));
  loads.push_back(LoaderEvent::LoadEventLogo(eventId, _logoImage));
  _termText->SetText(AppliDateTimeUtil::DateTimeTostring(
      AppliDateTimeUtil::StringToDateTime(event->endAt), TERM_FORMAT));
  // Done before the wait, so that the status is there while the pictures are still loading.
  _userStatus->Initialize(eventId);
  co_await WhenAll(std::move(loads));
}

void EventBasicTopPrefabSceneController::OnClickHowToPlayButton() {
  ShowTooltip("遊び方未実装", _stage);
}

void EventBasicTopPrefabSceneController::OnClickBonusButton() {
  Destination::EventBasicBonus(EventId());
}

void EventBasicTopPrefabSceneController::OnClickRewardButton() {
  Destination::EventBasicReward(EventId());
}

void EventBasicTopPrefabSceneController::OnClickRankingButton() {
  Destination::EventBasicRanking(EventId());
}

void EventBasicTopPrefabSceneController::OnClickEventShopButton() {
  ShowTooltip("イベントショップ未実装", _stage);
}

void EventBasicTopPrefabSceneController::OnClickStoryButton() {
  ShowTooltip("ストーリー未実装", _stage);
}

void EventBasicTopPrefabSceneController::OnClickEventLive() {
  // Opens the song list by quest type alone; no event id goes with it.
  Destination::QuestMusicList(static_cast<int>(AppliEnum::QuestType::EVENT));
}

}  // namespace ostrel
