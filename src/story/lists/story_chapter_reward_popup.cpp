/*
 * Shows a chapter's rewards along a gauge and claims them from the server. Initialize must run
 * first, since it stores the counts, the master chapter and the player's row that the other
 * methods read. CreateCell then lays out the cells, and UpdateView brings their marks and the
 * button in line with the row. A tap on one cell and the button for all both go through
 * PostReceive and end in UpdateView, which fetches the row from the store again. A cell thus turns
 * to received because the stored row names its count, not because a request was sent.
 */
#include "story/lists/story_chapter_reward_popup.h"

#include <algorithm>

#include "data/api/requests/story_requests.h"
#include "data/rules/data_convert_util.h"
#include "data/stores/story_stores.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Read counts and their rewards are joined by this, in the table and in the player's row.
constexpr char kMissionSeparator = '$';

bool Has(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// For example "2$5$10" becomes 2, 5 and 10.
std::vector<int> Counts(std::string_view text) {
  return DataConvertUtil::ToIntList(text, kMissionSeparator);
}

}  // namespace

OSTREL_REGISTER(StoryChapterRewardCell, _icon, _badge, _numText, _receiveImage, OnClick,
                OnClickItemIcon);
OSTREL_REGISTER(StoryChapterRewardPopup, _progressText, _cellPrefab, _cellRoot, _gauge);

// The parameter is called record because data is the cell's own public field here.
void StoryChapterRewardCell::SetData(Data record) {
  data = std::move(record);
  // A tap on the icon is led to the cell's own handler, so icon and cell react alike. This has to
  // be set before the icon is given its data on the next line.
  data.rewardData.onClick = Bind(this, &StoryChapterRewardCell::OnClickItemIcon);
  _icon->SetData(data.rewardData);
  // The status picks at most one mark: the received image for Received, the badge for CanReceive,
  // and neither for None.
  _receiveImage->SetActive(data.receiveStatus == ReceiveStatus::Received);
  _badge->SetAction(data.receiveStatus == ReceiveStatus::CanReceive);
  _numText->SetText(data.missionNum);
}

void StoryChapterRewardCell::OnClick() {
  // The handler is copied out before the call, so it stays alive even if the cell's data is
  // replaced while it runs. A cell without a handler ignores the tap.
  if (const auto onClick = data.onClick) onClick(Ref<StoryChapterRewardCell>(*this));
}

void StoryChapterRewardCell::OnClickItemIcon() {
  OnClick();
}

// Changes the status and the two marks and leaves icon and number alone. Repeating it does no
// harm, and UpdateView does repeat it for cells that were received before.
void StoryChapterRewardCell::ChangeReceived() {
  data.receiveStatus = ReceiveStatus::Received;
  _receiveImage->SetActive(true);
  _badge->SetAction(false);
}

void StoryChapterRewardCell::SetAnchorPosition(float x, float y) {
  GetNode().SetAnchoredPosition({x, y});
}

void StoryChapterRewardPopup::Initialize(Data data) {
  _data = data;
  _userStoryMainModel = ServerData::userStoryMain->GetByPartChapter(data.partId, data.chapterId);
  _dtoStoryMainChapter = MasterDataAccessor::storyMainChapter.Find(data.partId, data.chapterId);
  _progressText->SetFormatText("{0}章  {1}/{2}", _dtoStoryMainChapter->chapter,
                               data.episodeReadCount, data.episodeTotalCount);
  const std::vector<int> counts = Counts(_dtoStoryMainChapter->readMission);
  // The last count is the full length of the gauge, so the table has to list the counts in rising
  // order. With counts 2, 5 and 10 and 4 stories read the gauge stands at 0.4, and 12 read are
  // clamped to 1. The text above compares with the chapter's total instead.
  const float last = counts.empty() ? 0.0f : static_cast<float>(counts.back());
  _gauge->SetValue(
      last > 0 ? std::clamp(static_cast<float>(data.episodeReadCount) / last, 0.0f, 1.0f) : 0.0f);
  CreateCell();
  UpdateView();
}

void StoryChapterRewardPopup::CreateCell() {
  // The table joins rewards with the same sign as the counts, but RewardList is given them joined
  // by a bar.
  const std::string rewardText = Replace(_dtoStoryMainChapter->missionRewards, "$", "|");
  const auto rewards = DataConvertUtil::RewardList(rewardText, true).rewardList;
  const std::vector<int> counts = Counts(_dtoStoryMainChapter->readMission);
  const std::vector<int> received = Counts(_userStoryMainModel->receivedMission);
  // Without counts this is 1 and not 0, because it is the divisor for the cell positions below.
  const float last = counts.empty() ? 1.0f : static_cast<float>(counts.back());
  const float width = _cellRoot->Size().x;

  // The prefab is hidden as a template, so each clone has to be switched on for itself.
  _cellPrefab->SetActive(false);
  // Cells of an earlier call are removed first, or a second Initialize would lay new ones over
  // them.
  for (const Ref<StoryChapterRewardCell>& cell : _rewardCells) cell->GetNode().Destroy();
  _rewardCells.clear();
  // Count and reward belong together by index, and the shorter list ends the loop, so a count
  // without a reward gets no cell.
  for (std::size_t i = 0; i < counts.size() && i < rewards.size(); ++i) {
    const int count = counts[i];
    StoryChapterRewardCell::Data record;
    // Received is tested first, since a received count is normally also reached. With 5 read, 2
    // received and counts 2, 5 and 10, the cells become Received, CanReceive and None.
    record.receiveStatus = Has(received, count) ? StoryChapterRewardCell::ReceiveStatus::Received
                           : _data.episodeReadCount >= count
                               ? StoryChapterRewardCell::ReceiveStatus::CanReceive
                               : StoryChapterRewardCell::ReceiveStatus::None;
    record.rewardData = {.rewardType = rewards[i].rewardType,
                         .masterId = rewards[i].masterId,
                         .count = rewards[i].number,
                         .eventId = rewards[i].eventId};
    record.missionNum = count;
    record.onClick =
        Bind(this, [this](Ref<StoryChapterRewardCell> cell) { OnClickRewardIcon(cell); });
    const Ref<StoryChapterRewardCell> cell = Clone(_cellPrefab, _cellRoot);
    cell->SetActive(true);
    cell->SetData(std::move(record));
    // The cell stands at its share of the root's width, on the same scale as the gauge: count 5 of
    // 10 on a width of 600 gives x = 300.
    cell->SetAnchorPosition(static_cast<float>(count) / last * width, 0);
    _rewardCells.push_back(cell);
  }
}

void StoryChapterRewardPopup::UpdateView() {
  // The row is fetched anew, and before the button is updated, because ReceivableMissions reads
  // this field.
  _userStoryMainModel = ServerData::userStoryMain->GetByPartChapter(_data.partId, _data.chapterId);
  const std::vector<int> received = Counts(_userStoryMainModel->receivedMission);
  for (const Ref<StoryChapterRewardCell>& cell : _rewardCells) {
    // Cells move only towards received here. The read count is fixed when the popup is filled, so
    // no cell can become due while it is open.
    if (Has(received, cell->data.missionNum)) cell->ChangeReceived();
  }
  UpdateReceiveButton();
}

// Counts that are reached but not yet in the player's row. With 5 read, counts 2, 5 and 10, and 2
// received, only 5 is returned.
std::vector<int> StoryChapterRewardPopup::ReceivableMissions() const {
  const std::vector<int> received = Counts(_userStoryMainModel->receivedMission);
  std::vector<int> due;
  for (const int count : Counts(_dtoStoryMainChapter->readMission)) {
    if (_data.episodeReadCount >= count && !Has(received, count)) due.push_back(count);
  }
  return due;
}

void StoryChapterRewardPopup::UpdateReceiveButton() {
  SetPositiveButtonEnable(!ReceivableMissions().empty());
}

Task<> StoryChapterRewardPopup::OnClickRewardIcon(Ref<StoryChapterRewardCell> cell) {
  // Taps on cells that are not due or already received end here without a request.
  if (cell->data.receiveStatus != StoryChapterRewardCell::ReceiveStatus::CanReceive) co_return;
  const auto answer = co_await PostReceive({cell->data.missionNum});
  // A refusal gives no answer and shows no rewards, but the view is still refreshed afterwards.
  if (answer) RewardReceivePopup(answer->reward);
  UpdateView();
}

// The window stays open, to show what is left.
Task<> StoryChapterRewardPopup::OnClickPositive() {
  // Worked out again at the tap and not remembered from the last update of the button.
  const std::vector<int> due = ReceivableMissions();
  if (due.empty()) co_return;
  const auto answer = co_await PostReceive(due);
  if (answer) RewardReceivePopup(answer->reward);
  UpdateView();
}

// None for a refusal, even one that carries a body.
Task<std::shared_ptr<BaseAppliResponse>> StoryChapterRewardPopup::PostReceive(
    std::vector<int> receiveList) {
  const auto request = std::make_shared<StoryMainChapterRewardRequest>();
  request->requestBody = {.partId = _data.partId,
                          .chapterId = _data.chapterId,
                          .targetMission = std::move(receiveList)};
  // The request is kept in a local for the whole wait, because its ok flag is read after the
  // answer has arrived.
  auto answer = co_await request->Post();
  co_return request->ok ? std::move(answer) : nullptr;
}

void StoryChapterRewardPopup::RewardReceivePopup(Rows<RewardModel> rewards) {
  AppliUiPopupManager::ShowRewardListPopup({.rewards = std::move(rewards)});
}

}  // namespace ostrel
