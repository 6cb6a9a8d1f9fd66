/*
 * Plays one talk at a time from its master rows, following each row's jumpTo. ShowTalk first
 * replays the part already read in one go, then shows the rest message by message, stopping at
 * each set of choices until the reply window has an answer. Progress lives in `_currentMessageId`,
 * which both parts and the reply handler move on. The list sees `_rows` only from
 * `_firstListedRow` on, so a long talk opens with its end and takes in its beginning over later
 * frames. Choosing another talk cancels the token of the old one, and the coroutines check it
 * after their waits.
 */
#include "story/talk/talk_room_message_manager.h"

#include <algorithm>

#include "data/api/requests/talk_requests.h"
#include "data/common/appli_enum/stories.h"
#include "data/stores/story_stores.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "shell/loaders/reward_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/sound_effect.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using Status = AppliEnum::TalkStatus;
using Type = AppliEnum::TalkMessageType;
using Kind = TalkRow::Kind;

// Rows measured and listed in each frame while a long talk opens: many screens of the list, at a
// small share of a frame.
constexpr int kRowsListedPerFrame = 100;

bool IsOfType(const DTOTalkMessage& row, Type type) {
  return row.messageType == static_cast<int>(type);
}

Kind KindOf(const DTOTalkMessage& row) {
  switch (static_cast<Type>(row.messageType)) {
    case Type::USER_MESSAGE:
      return Kind::UserChoice;
    case Type::IMAGE:
      return Kind::Image;
    case Type::STAMP:
      return Kind::Stamp;
    // Types without a bubble of their own are shown as text.
    default:
      return Kind::Text;
  }
}

Row<UserTalkModel> UserTalkOf(int talkId) {
  return ServerData::userTalk->GetByMasterId(talkId);
}

bool HasStatus(const Row<UserTalkModel>& talk, Status status) {
  // False for a talk that the player has no record of.
  return talk && talk->status == static_cast<int>(status);
}

}  // namespace

OSTREL_REGISTER(TalkRoomReplyReward, _iconImage, _countText);
OSTREL_REGISTER(TalkRoomReplyWindow, _buttons, _replyReward, OnClickChoice);
OSTREL_REGISTER(TalkRoomMessageManager, _scrollRect, _replyWindow, _messageTextUnitPrefab,
                _messageUserChoiceUnitPrefab, _messageImageUnitPrefab, _messageStampUnitPrefab,
                _dateUnitPrefab, _memberUnitPrefab, _messageInterval, _animationDuration,
                _windowMoveDistance, _windowModeDuration);

// --- The reply window ---

Task<> TalkRoomReplyReward::SetData(Row<RewardModel> rewardModel) {
  // Whatever the reward's type, its picture is the item's of that id.
  co_await LoaderReward::LoadItemImage(rewardModel->masterId, _iconImage, true);
  _countText->SetFormatText("+{0}", rewardModel->number);
}

// Leaves the badge on after its second; the caller switches it off.
Task<> TalkRoomReplyReward::PlayAnimation() {
  GetNode().SetActive(true);
  co_await Delay(1);
}

void TalkRoomReplyWindow::Initialize(std::vector<DtoPtr<DTOTalkMessage>> choiceList,
                                     SelectAction onSelectChoice) {
  _choiceList = std::move(choiceList);
  _onSelectChoice = std::move(onSelectChoice);
  _selected = false;
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    // With three buttons and two choices, the third button is hidden.
    const bool isUsed = i < std::ssize(_choiceList);
    _buttons[i]->GetNode().SetActive(isUsed);
    if (isUsed) _buttons[i]->SetText(_choiceList[i]->message);
  }
  _replyReward->GetNode().SetActive(false);
}

void TalkRoomReplyWindow::OnClickChoice(int index) {
  // The first tap locks the choices while its answer is on the way, so a double tap sends one
  // reply.
  if (_selected || index >= std::ssize(_choiceList)) return;
  _selected = true;
  _onSelectChoice(_choiceList[index], index);
}

Task<> TalkRoomReplyWindow::ShowRewardAnimation(int index, Row<RewardModel> rewardData) {
  // Most replies may bring nothing; the window then goes on at once, without the second of
  // waiting.
  if (!rewardData) co_return;
  co_await _replyReward->SetData(rewardData);
  Node& badge = _replyReward->GetNode();
  // Centres the badge 40 units inside the button's right edge: a button at x 100 and 300 wide puts
  // it at 100 + 150 - 40 = 210. This assumes that the button's position is its middle.
  badge.SetAnchoredPosition(_buttons[index]->GetNode().AnchoredPosition() +
                            Vec2{_buttons[index]->GetNode().Size().x / 2 - 40, 0});
  co_await _replyReward->PlayAnimation();
  badge.SetActive(false);
}

// --- The conversation ---

void TalkRoomMessageManager::Awake() {
  // The resting places of list and window, read before anything moves. Each later move aims at
  // them or at a distance from them, so repeated opening does not drift.
  _scrollOriginH = _scrollRect->GetNode().SizeDelta().y;
  _replyOriginY = _replyWindow->GetNode().AnchoredPosition().y;
  _scrollRect->SetDataSource(Ref<RecyclingListSource>(*this, this));

  // Kept inactive: these never show, they measure and run the shows.
  _templateRoot = Node::Create("templates", Ref<Node>(GetNode()));
  _templateRoot->SetActive(false);
  // UnitOf picks from `_units` by position, so this order must stay text, choice, image, stamp.
  for (const auto* prefab : {&_messageTextUnitPrefab, &_messageUserChoiceUnitPrefab,
                             &_messageImageUnitPrefab, &_messageStampUnitPrefab}) {
    _units.push_back((*prefab)->Instantiate<BaseTalkMessageUnit>(_templateRoot));
  }
  // Date and member rows have one height each, taken from their prefabs once.
  _dateHeight = _dateUnitPrefab->Instantiate(_templateRoot)->Size().y;
  _memberHeight = _memberUnitPrefab->Instantiate(_templateRoot)->Size().y;
}

void TalkRoomMessageManager::OnDestroy() {
  // Ends the shows still waiting, which would otherwise go on to touch this object.
  _cancellation.Cancel();
}

float TalkRoomMessageManager::GetCellViewSize(RecyclingList&, int dataIndex) {
  // The list counts from the first listed row: with `_firstListedRow` at 900, its index 3 is row
  // 903.
  TalkRow& row = *_rows[_firstListedRow + dataIndex];
  // Date and member rows arrive with a height, so UnitOf is asked only for kinds that have a
  // bubble.
  if (!row.height) row.height = UnitOf(row.kind)->Measure(row.data);
  return *row.height;
}

Ref<ScrollCell> TalkRoomMessageManager::GetCellView(RecyclingList& scroller, int dataIndex, int) {
  const TalkRowPtr& row = _rows[_firstListedRow + dataIndex];
  const auto cell = scroller.GetCellView<TalkListCell>(PrefabOf(row->kind));
  cell->Bind(row);
  return cell;
}

const AssetPtr<Template>& TalkRoomMessageManager::PrefabOf(Kind kind) const {
  switch (kind) {
    case Kind::Date:
      return _dateUnitPrefab;
    case Kind::Member:
      return _memberUnitPrefab;
    case Kind::UserChoice:
      return _messageUserChoiceUnitPrefab;
    case Kind::Image:
      return _messageImageUnitPrefab;
    case Kind::Stamp:
      return _messageStampUnitPrefab;
    default:
      return _messageTextUnitPrefab;
  }
}

Ref<BaseTalkMessageUnit> TalkRoomMessageManager::UnitOf(Kind kind) const {
  switch (kind) {
    // The indices follow the order in which Awake fills `_units`.
    case Kind::UserChoice:
      return _units[1];
    case Kind::Image:
      return _units[2];
    case Kind::Stamp:
      return _units[3];
    default:
      return _units[0];
  }
}

Task<> TalkRoomMessageManager::ShowTalk(int talkId) {
  // Choosing the open talk again leaves its show running.
  if (talkId == _talkId) co_return;
  // Cancels the old talk's shows before `_talkId` changes, and the new token is made only
  // afterwards, so nothing of the old talk runs under it.
  Clear();
  _talkId = talkId;
  const CancellationToken ct = _cancellation.Renew();
  const auto rows = MasterDataAccessor::talkMessage.All(talkId);
  _allMessage.assign(rows.begin(), rows.end());
  _messageIndex.clear();
  // Maps each id to its place, so following jumpTo does not search the whole talk. If an id occurs
  // twice, the first row keeps it.
  for (std::size_t at = 0; at < _allMessage.size(); ++at)
    _messageIndex.try_emplace(_allMessage[at]->id, at);
  // 0 stands for the point before the first message, from which GetNextMessage gives the first
  // row.
  _currentMessageId = 0;
  const auto userTalk = UserTalkOf(talkId);
  AddDateUnit(userTalk ? userTalk->startAt : "");
  co_await ShowAlreadyReadMessage(ct);
  // Not awaited: ShowTalk ends once the read part is up, while the new part may wait long for the
  // player.
  ShowNewMessages(ct);
}

void TalkRoomMessageManager::Clear() {
  _cancellation.Cancel();
  _rows.clear();
  _firstListedRow = 0;
  _scrollRect->ReloadData(0);
  HideReplyWindow(true);
}

Task<> TalkRoomMessageManager::ShowAlreadyReadMessage(CancellationToken ct) {
  const int last = GetLastMessageId();
  // Nothing counts as read, so the new part starts at the first row. Its first AppendData also
  // lists the date row.
  if (last == 0) co_return;
  auto row = GetNextMessage(_currentMessageId);
  // No writer has this id, as the player's is 0, so the first bubble always opens a section.
  int prev = -1;
  std::vector<Task<>> shows;
  while (row) {
    if (IsOfType(*row, Type::USER_MESSAGE)) {
      // The row reached is the first of a set of choices. The one that the player picked takes its
      // place, and its own jumpTo leads on.
      row = GetSelectedReply(row->id);
      // The player has yet to answer: the new part starts at this set of choices.
      if (!row) {
        ListLastRows();
        ListEarlierRows(ct);
        co_return;
      }
    }
    if (row->memberId > 0 && row->memberId != prev) AddMemberIconUnit(row->memberId);
    // Marks where ShowNewMessages will take over.
    _currentMessageId = row->id;
    const TalkRowPtr unit = AddMessageUnit(row, row->memberId != prev, false, 0);
    // Text is finished on the spot; only pictures start a show, and these run side by side.
    if (const auto shown = UnitOf(unit->kind); !shown->ShowAtOnce(*unit))
      shows.push_back(shown->Show(unit, ct));
    // Rows after the last one read are left for the new part, even if jumpTo leads to them.
    if (row->id == last) break;
    prev = row->memberId;
    row = GetNextMessage(row->id);
  }
  ListLastRows();
  co_await NextFrame(ct);
  SetScrollToBottom();
  // Runs beside the rest. New rows go to the back of `_rows`, so they do not disturb an index that
  // counts from the front.
  ListEarlierRows(ct);
  // The new part does not begin before the pictures of the read part have loaded.
  co_await WhenAll(std::move(shows));
}

// Measuring a bubble lays its text out, and a talk of a thousand rows cannot do that for all of
// them in the frame in which it opens.
void TalkRoomMessageManager::ListLastRows() {
  // Two views' worth, so there are rows above the visible ones from the start. Short rows are
  // listed until both this length and the row count are reached, or none are left.
  const float fill = 2 * _scrollRect->ViewLength();
  float listed = 0;
  _firstListedRow = RowCount();
  while (_firstListedRow > 0 &&
         (RowCount() - _firstListedRow < kRowsListedPerFrame || listed < fill)) {
    --_firstListedRow;
    // Index 0 is the row just taken in by the decrement. Its height is kept, so the list does not
    // measure it again.
    listed += GetCellViewSize(*_scrollRect, 0);
  }
  _scrollRect->AppendData();
}

// The rows on screen stay where they are while earlier ones come in above them.
Task<> TalkRoomMessageManager::ListEarlierRows(CancellationToken ct) {
  while (_firstListedRow > 0) {
    co_await NextFrame(ct);
    // From 250 the start moves to 150, 50 and then 0, the last batch being cut short by the max.
    _firstListedRow = std::max(_firstListedRow - kRowsListedPerFrame, 0);
    _scrollRect->PrependData(0);
  }
}

Task<> TalkRoomMessageManager::ShowNewMessages(CancellationToken ct) {
  const auto current = FindMessage(_currentMessageId);
  // The last read bubble decides whether the first new one starts a section. With nothing read, -1
  // makes it start one.
  int prev = current ? current->memberId : -1;
  auto next = GetNextMessage(_currentMessageId);
  while (next) {
    co_await Delay(_messageInterval, ct);
    if (next->memberId > 0 && next->memberId != prev) AddMemberIconUnit(next->memberId);
    _currentMessageId = next->id;
    // Kept for the next report to the server, which goes out with a reply or at the end of the
    // talk.
    if (IsOfType(*next, Type::IMAGE)) _displayedImageCache.push_back(next->message);
    // Each new row is marked as waiting for input, but only the choice bubble acts on it.
    const TalkRowPtr unit = AddMessageUnit(next, next->memberId != prev, true, _animationDuration);
    _scrollRect->AppendData();
    co_await NextFrame(ct);
    SetScrollToBottom();
    // Returns for a reply only when the player has answered, so the talk stands still until then.
    co_await UnitOf(unit->kind)->Show(unit, ct);
    if (next->memberId > 0) PlaySoundEffect("se_talk");
    // Read again because OnSelect may have moved `_currentMessageId`. With choices 5, 6 and 7 and
    // a tap on 6, `next` is still 5, but the talk must go on from the jumpTo of 6.
    const auto shown = FindMessage(_currentMessageId);
    prev = shown->memberId;
    next = GetNextMessage(shown->id);
  }
  co_await OnTalkEnd();
}

Task<> TalkRoomMessageManager::OnTalkEnd() {
  // A finished talk that is opened again is not reported again.
  if (HasStatus(UserTalkOf(_talkId), Status::FINISHED)) co_return;
  // The 0 says that no reply goes with this update. A failed request also gives no rewards, and
  // then no popup opens.
  const auto rewards = co_await UpdateTalk(Status::FINISHED, 0);
  if (rewards.empty()) co_return;
  co_await AppliUiPopupManager::ShowRewardListPopup({.rewards = rewards});
}

Task<Rows<RewardModel>> TalkRoomMessageManager::UpdateTalk(Status status, int replyMessageId) {
  const std::vector<std::string> reported = ServerData::userTalk->GetImageIds(_talkId);
  std::vector<std::string> imageIds;
  for (const std::string& name : _displayedImageCache) {
    // Pictures the server already lists are left out: with "a" and "b" shown and "a" reported,
    // only "b" is sent.
    if (std::ranges::find(reported, name) == reported.end()) imageIds.push_back(name);
  }
  const auto request = std::make_shared<TalkUpdateRequest>();
  request->requestBody = {.talkId = _talkId,
                          .imageIds = Join(imageIds, "|"),
                          .status = static_cast<int>(status),
                          .replyMessageId = replyMessageId};
  const auto answer = co_await request->Post();
  // The pictures go again with the next update, until one has been taken.
  if (!request->ok) co_return Rows<RewardModel>{};
  _displayedImageCache.clear();
  co_return answer ? answer->reward : Rows<RewardModel>{};
}

Task<Row<RewardModel>> TalkRoomMessageManager::SelectChoice(int replyMessageId) {
  const auto talk = UserTalkOf(_talkId);
  // A talk played again keeps to the RE_ statuses, so that its replies do not turn it back into a
  // first run.
  const bool isRerun = HasStatus(talk, Status::RE_INIT) || HasStatus(talk, Status::RE_TALKING);
  const auto rewards =
      co_await UpdateTalk(isRerun ? Status::RE_TALKING : Status::TALKING, replyMessageId);
  // One badge is shown per reply, so only the first reward is passed on. Null means none, or a
  // failed request.
  co_return rewards.empty() ? nullptr : rewards.front();
}

void TalkRoomMessageManager::ShowReplyWindow(int firstChoiceMessageId, TalkRowPtr unit,
                                             std::function<void()> selectEndAction) {
  // Puts list and window back at rest first, in case an earlier move is still under way.
  HideReplyWindow(true);
  // The token of the talk that asks. OnSelect compares against it after each wait, since by then
  // `_cancellation` may belong to another talk.
  const CancellationToken ct = _cancellation.Token();
  _replyWindow->Initialize(GetChoiceList(firstChoiceMessageId),
                           Bind(this, [this, firstChoiceMessageId, unit, selectEndAction, ct](
                                          DtoPtr<DTOTalkMessage> row, int index) {
                             OnSelect(row, index, firstChoiceMessageId, unit, selectEndAction, ct);
                           }));
  const float fromHeight = _scrollRect->GetNode().SizeDelta().y;
  const float fromY = _replyWindow->GetNode().AnchoredPosition().y;
  _sequence = Tween(this, _windowModeDuration, [=, this](float progress) {
    // The list shrinks by the distance that the window moves, so the window does not cover the
    // last messages. A list 1200 high and a distance of 300 end at 900.
    MoveWindow(progress, fromHeight, fromY, _scrollOriginH - _windowMoveDistance,
               _replyOriginY + _windowMoveDistance);
  });
}

Task<> TalkRoomMessageManager::OnSelect(DtoPtr<DTOTalkMessage> row, int index,
                                        int firstChoiceMessageId, TalkRowPtr unit,
                                        std::function<void()> selectEndAction,
                                        CancellationToken ct) {
  // A refusal that the player closes leaves the choices up, to be taken again.
  Rollback offerAgain(Bind(this, [this] { _replyWindow->OfferAgain(); }));
  const auto reward = co_await SelectChoice(row->id);
  // From here on, leaving early no longer puts the choices up again.
  offerAgain.Keep();
  // Another talk may have been chosen while the answer was on its way: the answer stands, but
  // the rest belongs to the talk that asked.
  if (ct.IsCancelled()) co_return;
  co_await _replyWindow->ShowRewardAnimation(index, reward);
  // Checked a second time because the badge stays up for a second, long enough to switch talks.
  if (ct.IsCancelled()) co_return;
  HideReplyWindow(false);
  // When the server's row does not list the reply, the conversation goes on from the one tapped.
  const auto selected = GetSelectedReply(firstChoiceMessageId);
  const auto chosen = selected ? selected : row;
  // The bubble's row and `_currentMessageId` must both be set before selectEndAction, which lets
  // the waiting show go on; it redraws the row, and ShowNewMessages then reads the id.
  TalkMessageUserChoiceUnit::UpdateMessage(unit, chosen);
  _currentMessageId = chosen->id;
  selectEndAction();
}

void TalkRoomMessageManager::HideReplyWindow(bool immediate) {
  // Stops a move under way, which would otherwise go on setting the same sizes against this one.
  _sequence.Kill();
  // Progress 1 lands on the target in a single step, whatever the start values are.
  if (immediate) return MoveWindow(1, _scrollOriginH, _replyOriginY, _scrollOriginH, _replyOriginY);
  const float fromHeight = _scrollRect->GetNode().SizeDelta().y;
  const float fromY = _replyWindow->GetNode().AnchoredPosition().y;
  _sequence = Tween(this, _windowModeDuration, [=, this](float progress) {
    MoveWindow(progress, fromHeight, fromY, _scrollOriginH, _replyOriginY);
  });
}

void TalkRoomMessageManager::MoveWindow(float progress, float fromHeight, float fromY,
                                        float toHeight, float toY) {
  Node& list = _scrollRect->GetNode();
  list.SetSizeDelta({list.SizeDelta().x, Interpolate(fromHeight, toHeight, progress)});
  Node& window = _replyWindow->GetNode();
  window.SetAnchoredPosition({window.AnchoredPosition().x, Interpolate(fromY, toY, progress)});
  // The list's height has just changed, so it is scrolled again to keep the newest row in sight.
  SetScrollToBottom();
}

void TalkRoomMessageManager::SetScrollToBottom() {
  _scrollRect->SetNormalizedPosition(1);
}

// --- The talk's rows ---

DtoPtr<DTOTalkMessage> TalkRoomMessageManager::FindMessage(int messageId) const {
  const auto found = _messageIndex.find(messageId);
  // Null for an id that the talk does not have, which is also how a jumpTo ends the conversation.
  return found == _messageIndex.end() ? nullptr : _allMessage[found->second];
}

DtoPtr<DTOTalkMessage> TalkRoomMessageManager::GetNextMessage(int messageId) const {
  if (messageId == 0) return _allMessage.empty() ? nullptr : _allMessage.front();
  const auto row = FindMessage(messageId);
  return row ? FindMessage(row->jumpTo) : nullptr;
}

std::vector<DtoPtr<DTOTalkMessage>> TalkRoomMessageManager::GetChoiceList(
    int firstChoiceMessageId) const {
  std::vector<DtoPtr<DTOTalkMessage>> choices;
  const auto first = _messageIndex.find(firstChoiceMessageId);
  if (first == _messageIndex.end()) return choices;
  // The choices are the unbroken run of player rows from the given one. If 5, 6 and 7 are player
  // rows and 8 is not, id 5 gives all three but id 6 gives only 6 and 7, so callers must pass the
  // first.
  for (auto at = _allMessage.begin() + first->second;
       at != _allMessage.end() && IsOfType(**at, Type::USER_MESSAGE); ++at)
    choices.push_back(*at);
  return choices;
}

DtoPtr<DTOTalkMessage> TalkRoomMessageManager::GetSelectedReply(int firstChoiceMessageId) const {
  const std::vector<int> replies = ServerData::userTalk->GetReplyMessageIds(_talkId);
  for (const auto& choice : GetChoiceList(firstChoiceMessageId)) {
    if (std::ranges::find(replies, choice->id) != replies.end()) return choice;
  }
  // Null tells the callers that the set is still unanswered.
  return nullptr;
}

int TalkRoomMessageManager::GetLastMessageId() const {
  const auto talk = UserTalkOf(_talkId);
  // These two statuses count the whole talk as read, so every row on its path is replayed without
  // waiting.
  if (HasStatus(talk, Status::FINISHED) || HasStatus(talk, Status::RE_RESERVED))
    return _allMessage.empty() ? 0 : _allMessage.back()->id;
  const std::vector<int> replies = ServerData::userTalk->GetReplyMessageIds(_talkId);
  // Otherwise reading counts up to the reply with the highest id: replies 5 and 12 give 12.
  // Messages after it play as new when the talk is opened again, as does the whole talk before its
  // first reply.
  return replies.empty() ? 0 : std::ranges::max(replies);
}

// --- Rows of the list ---

void TalkRoomMessageManager::AddDateUnit(std::string date) {
  const auto row = std::make_shared<TalkRow>();
  row->kind = Kind::Date;
  row->date = std::move(date);
  // Set here so that GetCellViewSize never asks a bubble template to measure a row without a
  // message.
  row->height = _dateHeight;
  _rows.push_back(row);
}

void TalkRoomMessageManager::AddMemberIconUnit(int memberId) {
  const auto row = std::make_shared<TalkRow>();
  row->kind = Kind::Member;
  row->memberId = memberId;
  row->height = _memberHeight;
  _rows.push_back(row);
}

TalkRowPtr TalkRoomMessageManager::AddMessageUnit(DtoPtr<DTOTalkMessage> master,
                                                  bool isSectionFirst, bool waitUserInput,
                                                  float animationDuration) {
  const auto row = std::make_shared<TalkRow>();
  // Must come before `master` is moved into the data below. The height stays empty until the list
  // asks for it.
  row->kind = KindOf(*master);
  row->data = {.master = std::move(master),
               .isSectionFirst = isSectionFirst,
               .waitUserInput = waitUserInput,
               .animationDuration = animationDuration,
               .manager = Ref<TalkRoomMessageManager>(this)};
  _rows.push_back(row);
  return row;
}

}  // namespace ostrel
