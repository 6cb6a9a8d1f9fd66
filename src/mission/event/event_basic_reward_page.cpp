/*
 * Fills the reward page from the event id in its scene context. OnCreate names one tab per
 * content, initializes the contents, waits for them together and then shows the content whose
 * position equals the selected tab's index. The point content works from rows and a point read
 * once, while the special content reads the stores again and rebuilds its list each time the user
 * status of the event is updated. A press on a receive button goes from the cell through the
 * callback in its record to the content, which posts the request. Cells only display what their
 * records already hold.
 */
#include "mission/event/event_basic_reward_page.h"

#include <fmt/format.h>

#include "data/api/requests/event_requests.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/rules/event_util.h"
#include "data/rules/reward_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/event_stores.h"
#include "data/stores/server_obverver.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "mission/event/event_page_schedulers.h"
#include "shell/destinations.h"
#include "shell/loaders/gacha_loader.h"
#include "shell/loaders/page_loaders.h"
#include "widgets/button/base_button.h"
#include "widgets/card/card_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {
namespace {

// "【series】<br>member" and the like, from the card's series and member.
std::string CardName(int cardId, std::string_view format) {
  const auto card = MasterDataAccessor::card.Find(cardId);
  if (!card) return "";
  // A card without a series or member row still gets a text, with that part left empty:
  // "【{0}】<br>{1}" without a series becomes "【】<br>" and the member's name. Only a missing card
  // gives an empty string.
  const auto series = MasterDataAccessor::cardSeries.Find(card->seriesId);
  const auto member = MasterDataAccessor::member.Find(card->memberId);
  return Format(format, series ? series->name : "", member ? member->name : "");
}

std::optional<DataConvertUtil::RewardData> FirstReward(const std::string& rewards) {
  auto list = DataConvertUtil::RewardList(rewards, true).rewardList;
  // A reward text that yields nothing gives nullopt, so callers test the result before they use
  // it. Any reward after the first is dropped, because a row has room for one icon and one name.
  if (list.empty()) return std::nullopt;
  return std::move(list.front());
}

}  // namespace

OSTREL_REGISTER(BaseEventBasicRewardContent, _canvasGroup);
OSTREL_REGISTER(EventBasicRewardPointUnit, _rewardIcon, _pointText, _nameText, _pickupMark,
                _disableCover);
OSTREL_REGISTER(EventBasicRewardPointContent, _nextPickupRoot, _needPointText, _nextPickupIcon,
                _nextPickupNameText, _pickupCompletedObject, _scrollView);
OSTREL_REGISTER(EventBasicRewardSpecialUnit, _cardUnit, _cardDisableCover, _nameText, _gauge,
                _receiveButton, _receivedMark, OnClickReceiveButton);
OSTREL_REGISTER(EventBasicRewardSpecialContent, _gachaBannerImage, _scrollView, OnClickGachaBanner);
OSTREL_REGISTER(EventBasicRewardRankingContent);
OSTREL_REGISTER(EventBasicRewardPrefabSceneController, _bgImage, _currentPointText, _tabScrollView,
                _selectedTabUnit, _contentList);

// --- Contents ---

Task<> BaseEventBasicRewardContent::Initialize(int, CancellationToken) {
  // A content that needs no data inherits this and finishes at once, so it does not hold up the
  // page's wait for all contents.
  co_return;
}

void BaseEventBasicRewardContent::SetVisible(bool isVisible) {
  // Only the group changes here. The nodes stay active and the lists keep their records, so a
  // change of tab loads and rebuilds nothing.
  _canvasGroup->SetAlpha(isVisible ? 1 : 0);
  _canvasGroup->SetInteractable(isVisible);
  _canvasGroup->SetBlocksTouches(isVisible);
}

// --- Point rewards ---

void EventBasicRewardPointUnit::Show(const Data& data) {
  _rewardIcon->SetData(data.rewardData, {});
  // At 1000 points a repeating row reads "1,000pt毎に", for every 1,000 points, and a single one
  // reads "1,000pt".
  _pointText->SetText(Format(data.isLoop ? POIMT_LOOP_FORMAT : POINT_FORMAT, data.point));
  _nameText->SetText(data.name);
  _pickupMark->SetActive(data.isPickup);
  _disableCover->SetActive(data.disable);
}

std::string EventBasicRewardPointContent::GetRewardNameString(
    const DataConvertUtil::RewardData& reward, std::string_view cardFormat) {
  // Cards go first, before the reward's own name is considered, so that they take the caller's
  // layout of series and member even when the reward brings a name.
  if (reward.rewardType == RewardType::CARD) return CardName(reward.masterId, cardFormat);
  // The names that a reward text brings know nothing of events, so an event's item is looked up.
  if (!reward.name.empty()) return reward.name;
  const auto& items = MasterDataAccessor::eventBasicItem;
  // The found row is dereferenced straight away, so the event and the item within it are both
  // checked first. An item that fails either check falls through to the general name lookup.
  if (reward.rewardType == RewardType::EVENTITEM && items.IsExists(reward.eventId) &&
      items.IsExistsId(reward.eventId, reward.masterId)) {
    return items.Find(reward.eventId, reward.masterId)->name;
  }
  return RewardUtil::GetRewardName(reward.rewardType, reward.masterId, reward.eventId,
                                   reward.relationId);
}

std::vector<EventBasicRewardPointUnit::Data> EventBasicRewardPointContent::MakeRecords(
    const DtoVector<BaseDtoEventRewardPoint>& rows, int currentPoint) {
  std::vector<EventBasicRewardPointUnit::Data> records;
  for (const auto& row : rows) {
    EventBasicRewardPointUnit::Data record;
    // Taken before the record is added, so the first row gets 0 and the index equals the position
    // in the list.
    record.index = static_cast<int>(records.size());
    // A row without a reward still makes a record, with default reward data, so the list keeps one
    // record per row. The name below is worked out from the same data.
    if (auto reward = FirstReward(row->rewards)) record.rewardData = std::move(*reward);
    record.point = row->eventPoint;
    record.isLoop = row->loop > 0;
    record.name = GetRewardNameString(record.rewardData, SCROLL_CARD_NAME_FORMAT);
    record.isPickup = row->pickUp > 0;
    // Covers a single reward once its point is reached: at 500 points the row for 500 is covered
    // and the row for 501 is not. A repeating row is never covered, as it can be earned again.
    record.disable = row->loop == 0 && currentPoint >= row->eventPoint;
    records.push_back(std::move(record));
  }
  return records;
}

Task<> EventBasicRewardPointContent::Initialize(int eventId, CancellationToken) {
  _eventId = eventId;
  // The rows and the point are stored before the two updates, which take no arguments and read
  // these fields.
  _rewardPoints = EventUtil::GetAllDtoEventRewardPoint(eventId);
  _currentPoint = EventUtil::GetCurrentEventPoint(eventId);
  UpdatePickupReward();
  UpdateRewardListScroll();
  co_return;
}

void EventBasicRewardPointContent::UpdatePickupReward() {
  // Takes the first match in row order, so it is the nearest pickup only while the rows ascend by
  // point. With 300 points and pickups at 200, 500 and 900 it finds 500, and the text asks for 200
  // more. A pickup at exactly the current point counts as reached.
  const auto next = std::ranges::find_if(_rewardPoints, [this](const auto& row) {
    return row->pickUp >= 1 && row->eventPoint > _currentPoint;
  });
  const bool hasNext = next != _rewardPoints.end();
  _nextPickupRoot->SetActive(hasNext);
  _pickupCompletedObject->SetActive(!hasNext);
  if (!hasNext) return;
  _needPointText->SetText(Format(NEED_POINT_FORMAT, (*next)->eventPoint - _currentPoint));
  const auto reward = FirstReward((*next)->rewards);
  if (!reward) return;
  _nextPickupIcon->SetData(*reward, {});
  _nextPickupNameText->SetText(GetRewardNameString(*reward, PICKUP_CARD_NAME_FORMAT));
}

void EventBasicRewardPointContent::UpdateRewardListScroll() {
  _scrollView->SetItems(MakeRecords(_rewardPoints, _currentPoint));
  _scrollView->ScrollToTop();
}

// --- Special rewards ---

void EventBasicRewardSpecialUnit::Show(const Data& data) {
  const auto& row = *data.dtoEventRewardSpecial;
  // The card unit is fed a user's card, but the player may not own this one, so a temporary model
  // is made with just the card id and no exceed selected.
  auto card = std::make_shared<UserCardModel>();
  card->cardId = row.cardId;
  card->selectedExceed = 0;
  _cardUnit->SetData({.userCardModel = std::move(card)});
  _cardDisableCover->SetActive(data.isCardLocked);
  _nameText->SetText(data.name);
  // The share of the needed point, capped at full: 250 of 1000 gives 0.25 and 1500 of 1000 gives
  // 1. Both sides are cast because integer division would give 0 until the goal. A row that needs
  // no point shows a full gauge and avoids a division by zero.
  _gauge->SetValue(row.point > 0 ? std::min(1.0f, static_cast<float>(data.currentPoint) /
                                                      static_cast<float>(row.point))
                                 : 1.0f);
  // What is still missing, 750 in the first case above, and never below 0 once the goal is passed.
  _gauge->SetText(Format(POINT_FORMAT, std::max(0, row.point - data.currentPoint)));
  // The button and the received mark exclude each other. Before receipt the button is shown even
  // when it cannot be used yet, and only its enabled state tells the difference.
  _receiveButton->SetActive(!data.isGet);
  _receiveButton->SetEnable(data.canReceive);
  _receivedMark->SetActive(data.isGet);
}

void EventBasicRewardSpecialUnit::OnClickReceiveButton() {
  const Data& data = item();
  // MakeRecords leaves the callback empty, so a record that did not pass through
  // UpdateRewardListScroll does nothing when pressed.
  if (data.onClickReceive) data.onClickReceive(data.dtoEventRewardSpecial->cardId);
}

std::vector<EventBasicRewardSpecialUnit::Data> EventBasicRewardSpecialContent::MakeRecords(
    int eventId) {
  const int currentPoint = EventUtil::GetCurrentEventPoint(eventId);
  const auto received = ServerData::eventBasicUserStatus->GetReceivedSpecialRewardIdList(eventId);
  std::vector<EventBasicRewardSpecialUnit::Data> records;
  for (const auto& row : EventUtil::GetAllDtoEventRewardSpecial(eventId)) {
    EventBasicRewardSpecialUnit::Data record;
    record.index = static_cast<int>(records.size());
    record.dtoEventRewardSpecial = row;
    // Locked means that the player does not hold the card, whether or not this reward was
    // received.
    record.isCardLocked = ServerData::userCard->GetByMasterId(row->cardId) == nullptr;
    record.name = CardName(row->cardId, SCROLL_CARD_NAME_FORMAT);
    record.currentPoint = currentPoint;
    record.canReceive = EventUtil::CanReceiveEventRewardSpecial(eventId, row->id);
    // Received rewards are matched by the id of the reward row, whereas the receive request names
    // the card.
    record.isGet = std::ranges::find(received, row->id) != received.end();
    records.push_back(std::move(record));
  }
  return records;
}

Task<> EventBasicRewardSpecialContent::Initialize(int eventId, CancellationToken) {
  _eventId = eventId;
  co_await GachaBannerSetting();
  UpdateRewardListScroll();
  // Subscribed after the first fill. The handler ignores the rows it is given, since MakeRecords
  // reads the point, the cards and the received ids from the stores again.
  ServerObverver::EventBasicUserStatus::UpdateSubject.Subscribe(
      this, [this](const Rows<EventBasicUserStatusModel>&) { UpdateRewardListScroll(); });
}

Task<> EventBasicRewardSpecialContent::GachaBannerSetting() {
  const auto event = MasterDataAccessor::events.Get(_eventId);
  // A gacha id of 0 means that the event has no gacha: the banner is hidden and no picture is
  // loaded.
  _gachaBannerImage->SetActive(event->gachaId != 0);
  if (event->gachaId != 0) co_await LoaderGacha::LoadBanner(event->gachaId, _gachaBannerImage);
}

void EventBasicRewardSpecialContent::UpdateRewardListScroll() {
  auto records = MakeRecords(_eventId);
  for (auto& record : records) {
    // The callback is attached here because MakeRecords is static and has no content to post
    // through.
    record.onClickReceive = Bind(this, [this](int cardId) { PostSpecialReceive(cardId); });
  }
  _scrollView->SetItems(std::move(records));
  _scrollView->ScrollToTop();
}

Task<> EventBasicRewardSpecialContent::PostSpecialReceive(int cardId) {
  // The list is not touched here. It changes when the subscription made in Initialize fires.
  co_await PostRequest<EventBasicSpecialReceiveRequest>({.eventId = _eventId, .cardId = cardId});
}

void EventBasicRewardSpecialContent::OnClickGachaBanner() {
  Destination::GachaTop(MasterDataAccessor::events.Get(_eventId)->gachaId);
}

// --- The page ---

std::string EventBasicRewardPrefabSceneController::TabName(TabType type) {
  switch (type) {
    case TabType::Point:
      return "ポイント";
    case TabType::Special:
      return "スペシャル";
    case TabType::Ranking:
      return "ランキング";
  }
  return "";
}

Task<> EventBasicRewardPrefabSceneController::OnCreate() {
  _eventId = GetSceneContext<EventBasicRewardSceneContext>()->eventId;
  // The tabs are set up before the first wait, and the selection below relies on them.
  InitializeTab();
  std::vector<Task<>> initializations;
  for (const auto& content : _contentList) {
    initializations.push_back(content->Initialize(_eventId, DestroyToken()));
  }
  co_await WhenAll(std::move(initializations));
  LoaderEvent::LoadEventBg(_eventId, _bgImage);
  UpdateSelectedTab();
  UpdateCurrentPoint();
  UpdateTabContent();
}

void EventBasicRewardPrefabSceneController::InitializeTab() {
  std::vector<std::string> names;
  // Names are taken in the order of the contents, so tab i belongs to content i and reordering the
  // contents moves both.
  for (const auto& content : _contentList) names.push_back(TabName(content->GetTabType()));
  _tabs.Initialize(std::move(names), {}, *_tabScrollView, *_selectedTabUnit);
  _tabScrollView->SetOnChangeCallback(Bind(this, &Self::OnTabChanged));
}

void EventBasicRewardPrefabSceneController::OnTabChanged(int index) {
  // The index is stored first, because both updates read it from the tabs.
  _tabs.currentIndex = index;
  UpdateSelectedTab();
  UpdateTabContent();
}

void EventBasicRewardPrefabSceneController::UpdateSelectedTab() {
  _tabs.Select(_tabs.currentIndex, *_selectedTabUnit);
}

void EventBasicRewardPrefabSceneController::UpdateCurrentPoint() {
  _currentPointText->SetText(Format(POINT_FORMAT, EventUtil::GetCurrentEventPoint(_eventId)));
}

void EventBasicRewardPrefabSceneController::UpdateTabContent() {
  for (std::size_t i = 0; i < _contentList.size(); ++i) {
    _contentList[i]->SetVisible(static_cast<int>(i) == _tabs.currentIndex);
  }
}

}  // namespace ostrel
