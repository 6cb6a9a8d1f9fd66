/*
 * Lists the presents that the server holds and posts the ids of those to take. FetchAndUpdate
 * fills _presentList, and UpdateList draws the cells, the count and the receive button from it;
 * sorting, filtering and a successful receipt lead back to that fetch. The sort and the filter
 * live in LocalSavePresent, so a new choice has to be saved before the fetch reads it. The fetch
 * and the receipt check IsDestroyed after a wait, since the view may have closed in the meantime.
 */
#include "mypage/present/present_box_view_controller.h"

#include <ranges>

#include "data/api/requests/home_requests.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/saves/local_save_present.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "mypage/mypage_screens.h"
#include "mypage/present/present_box_cell.h"
#include "mypage/present/present_box_history_popup.h"
#include "mypage/present/present_filter_popup.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/button/switching_button.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/scroll/scroll_rect_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using View = PresentBoxViewController;
using Sort = AppliEnum::PresentSortType;
using Reason = AppliEnum::ReasonType;

std::string Message(int id) {
  return MessageClientMasterAccessor::GetMessage(id);
}

// Marks the rewards that the received list leaves out; ShowRankUps opens views of their own for
// rank ups afterwards.
bool IsRankUpReward(const RewardModel& reward) {
  return reward.reasonId == static_cast<int>(Reason::MEMBER_RANK_UP) ||
         reward.reasonId == static_cast<int>(Reason::GRADE_GROUP_RANK);
}

}  // namespace

OSTREL_REGISTER(PresentBoxViewController, _buttonSort, _buttonFilter, _scrollRectView, _nothingText,
                _receiveAllButton, _textCount, OnClickSort, OnClickFilter, OnClickHistory,
                OnClickReceiveAll, OnClickClose);

// Any close, the back key's too, reports the count once.
Task<> OpenPresentBox(std::function<void(int)> onClose) {
  // The close callback has to be given before the view exists, so both share a Ref that is filled
  // once OpenView returns. A close before that finds it empty and reports nothing.
  const auto opened = std::make_shared<Ref<View>>();
  *opened = co_await OpenView<View>(View::kPrefab, {}, [opened](View::Status) {
    if (*opened) (*opened)->ReportClosed();
  });
  if (*opened) (*opened)->SetCallbackClosed(std::move(onClose));
}

void PresentBoxViewController::ReportClosed() {
  // The exchange empties _onClose before the call, so a second close, even one made from inside
  // the callback, finds nothing to run. The count is that of the last list fetched.
  if (const auto report = std::exchange(_onClose, {})) report(ListedCount());
}

Task<> PresentBoxViewController::OnCreate() {
  SetSortButton();
  SetFilterButton();
  // Not awaited, so creation does not wait for the server; the list is drawn when the answer
  // comes.
  FetchAndUpdate();
  co_return;
}

void PresentBoxViewController::SetSortButton() {
  _buttonSort->SetCurrentValue(LocalSavePresent::Instance().sortType == Sort::GET ? "獲得順"
                                                                                  : "期限順");
}

void PresentBoxViewController::SetFilterButton() {
  _buttonFilter->SetFilterState(LocalSavePresent::Instance().IsFilterSeted());
}

Task<> PresentBoxViewController::FetchAndUpdate() {
  const auto& save = LocalSavePresent::Instance();
  const auto answer =
      co_await PostRequest<UserPresentListRequest>({.sort = save.sortType == Sort::DEADLINE ? 1 : 0,
                                                    .category = save.GetFilterIdListForString()});
  // A failed request leaves the list on screen as it was.
  if (!answer || IsDestroyed()) co_return;
  _presentList = answer->user_present;
  UpdateList();
}

void PresentBoxViewController::UpdateList() {
  std::vector<PresentBoxCell::Data> records;
  for (const auto& present : _presentList) {
    auto& record = records.emplace_back(PresentBoxCell::Data::From(*present));
    // Hands the present's id back to this view when the cell's receive button is used.
    record.actionReceive = Bind(this, &View::OnClickReceiveOne);
  }
  _scrollRectView->SetItems(std::move(records));
  _scrollRectView->ReloadData(true);
  _nothingText->SetActive(_presentList.empty());
  // With nothing listed the button is off, so that OnClickReceiveAll has no empty id string to
  // post.
  _receiveAllButton->SetEnable(!_presentList.empty());
  _textCount->SetText(Format("{0}/100", _presentList.size()));
}

void PresentBoxViewController::OnClickSort() {
  auto& save = LocalSavePresent::Instance();
  // Saved first, because both calls below read the sort type from the save.
  save.SetSort(save.sortType == Sort::GET ? Sort::DEADLINE : Sort::GET);
  SetSortButton();
  FetchAndUpdate();
}

Task<> PresentBoxViewController::OnClickFilter() {
  const auto popup = co_await ShowPopup<PresentFilterPopup>();
  if (!popup || IsDestroyed()) co_return;
  // The popup saves its filter before it runs this callback, so OnFilterDecided already reads the
  // new choice.
  popup->SetCallbackPositive(Bind(this, &View::OnFilterDecided));
}

void PresentBoxViewController::OnFilterDecided() {
  SetFilterButton();
  FetchAndUpdate();
}

Task<> PresentBoxViewController::OnClickHistory() {
  // Asked for anew at each click, so presents taken a moment ago are in it; a failure opens no
  // popup.
  const auto answer = co_await PostRequest<UserPresentHistoryRequest>({});
  if (!answer || IsDestroyed()) co_return;
  co_await ShowPopup<PresentBoxHistoryPopup>(answer->user_present);
}

void PresentBoxViewController::OnClickReceiveOne(std::string id) {
  Receive(std::move(id));
}

void PresentBoxViewController::OnClickReceiveAll() {
  std::vector<std::string> ids;
  // "All" means the presents in _presentList, which the server has already filtered by category.
  // Ids 3 and 5 go out as "3,5", in the same field that a single id uses.
  for (const auto& present : _presentList) ids.push_back(present->id);
  Receive(Join(ids, ","));
}

Task<> PresentBoxViewController::Receive(std::string ids) {
  const auto answer = co_await PostRequest<UserPresentReceiveRequest>({.ids = std::move(ids)});
  if (answer && !IsDestroyed()) co_await OnSuccessReceive(answer);
}

// Handles three outcomes in turn: expired items give a tooltip and a new fetch, rewards give the
// popup and then the rank ups, and an answer with neither shows a tooltip if some ids were
// refused.
Task<> PresentBoxViewController::OnSuccessReceive(
    std::shared_ptr<UserPresentReceiveResponseData> answer) {
  if (!answer->expired_items.empty()) {
    co_await AppliTooltipManager::instance->ShowPopTooltip(Message(MessageId::kPresentsExpired));
    if (!IsDestroyed()) FetchAndUpdate();
    co_return;
  }
  const bool isRefused = !answer->not_received_ids.empty();
  if (!answer->reward.empty()) {
    Rows<RewardModel> shown;
    for (const auto& reward : answer->reward)
      if (!IsRankUpReward(*reward)) shown.push_back(reward);
    const auto popup = co_await AppliUiPopupManager::ShowRewardListPopup(
        {.title = Message(MessageId::kPresentsReceivedTitle),
         .description = Message(MessageId::kPresentsReceived),
         .rewards = std::move(shown),
         .caution = isRefused ? Message(MessageId::kPresentsLeftCaution) : ""});
    if (!popup) co_return;
    // Waits for the player to close the rewards, so that the rank-up views do not open over them.
    co_await popup->Closed();
    if (IsDestroyed()) co_return;
    // Not awaited: the list is refreshed while the rank-up views are shown.
    FetchAndUpdate();
    co_await ShowRankUps();
    co_return;
  }
  if (isRefused)
    co_await AppliTooltipManager::instance->ShowPopTooltip(Message(MessageId::kNoPresentReceived));
}

Task<> PresentBoxViewController::ShowRankUps() {
  // The member view is awaited before the artist check, so the two follow each other and do not
  // overlap.
  if (ServerData::userMember->IsAnyMemberRankUp()) co_await AppliUiViewManager::MemberRankUp();
  if (TempData::artistRankUpReward.IsExistData()) co_await AppliUiViewManager::ArtistRankUp();
}

void PresentBoxViewController::OnClickClose() {
  Close(Status::SUCCESS_CLOSE);
}

}  // namespace ostrel
