/*
 * Draws the rows of a conversation and runs the timed show of each bubble. A show changes only the
 * flags in its TalkRow and calls Redraw, which reaches a cell only while that cell is still bound
 * to the row; a cell bound later draws from the same flags, so scrolling loses nothing. Text is
 * cut into display lines before it is shown or counted, so the height that is measured and the
 * text that is drawn agree. Choice bubbles hand over to the conversation's reply window and wait
 * for its answer, while pictures wait for their file.
 */
#include "story/talk/talk_message_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/member_tables.h"
#include "data/rules/story_text.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_obverver.h"
#include "engine/anim/animator.h"
#include "engine/core/wait.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/text/utf.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/view/appli_ui_view_manager.h"
#include "story/talk/talk_room_message_manager.h"
#include "widgets/image/base_async_image.h"
#include "widgets/image/full_screen_image_view_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Added to a member's id to get her default icon: member 12 has icon 100012.
constexpr int kDefaultTalkIconBase = 100000;

bool IsMember(const DTOTalkMessage& master) {
  return master.memberId > 0;
}

// The word joiner that keeps an escaped bracket from opening a tag; it takes no room on the line.
constexpr char16_t kWordJoiner = u'\u2060';

// Cuts one line into pieces of at most `count` units, never inside a character that takes two
// units, nor between an escaped bracket of a player's name and the joiner that escapes it: either
// cut would show the player something that was never written.
void CutLine(std::u16string_view units, std::size_t count, std::vector<std::string>& pieces) {
  // `start` is where the open piece begins and `used` is the room it has taken so far, which may
  // be less than its units.
  std::size_t start = 0;
  std::size_t used = 0;
  for (std::size_t at = 0; at < units.size();) {
    // A high surrogate followed by a low one is one character. With a count of 15 and 14 units
    // used, a pair needs 16, so the piece ends at 14 and the pair opens the next one.
    const bool isPair = units[at] >= 0xD800 && units[at] <= 0xDBFF && at + 1 < units.size() &&
                        units[at + 1] >= 0xDC00 && units[at + 1] <= 0xDFFF;
    const std::size_t size = isPair ? 2 : 1;
    // A joiner takes no room, so it never exceeds the count and always stays in the piece of the
    // bracket before it, even when that piece is full.
    const std::size_t room = units[at] == kWordJoiner ? 0 : size;
    if (used + room > count) {
      pieces.push_back(ToUtf8(units.substr(start, at - start)));
      start = at;
      used = 0;
    }
    used += room;
    at += size;
  }
  // The rest after the last cut. An empty line adds no piece.
  if (start < units.size()) pieces.push_back(ToUtf8(units.substr(start)));
}

// Sets a bubble's text, whose lines are cut already, and makes the label as wide as its widest
// line.
void SetBubbleText(BaseRichText& label, const std::string& text) {
  label.SetText(text);
  // Measured with no width limit, so that the label does not wrap lines that are already cut. The
  // text must be set first, as the measure is of the label's present text.
  const TextExtent extent = label.MeasureAt(std::numeric_limits<float>::max());
  // Rounded up, so the label is never narrower than its widest line: a width of 101.2 becomes 102.
  label.GetNode().SetSizeDelta({std::ceil(extent.width), 0});
}

// The side of the bubble: its anchors and its place, and the pivot too when asked.
void PlaceLike(Node& node, const Node& mark, bool withPivot) {
  if (withPivot) node.SetPivot(mark.Pivot());
  node.SetAnchors(mark.AnchorMin(), mark.AnchorMax());
  node.SetAnchoredPosition(mark.AnchoredPosition());
}

// Loads the picture into the cache, so that whichever cell shows the row draws it at once.
Task<> Preload(std::string assetPath, CancellationToken ct) {
  co_await AppliResourceManager::LoadAssetAsync<Sprite>(std::move(assetPath), true, ct);
}

// Takes the path by value, since the caller does not wait and its string is gone before the view
// has opened.
Task<> OpenPicture(std::string assetPath) {
  const auto view =
      co_await OpenView<FullScreenImageViewController>(FullScreenImageViewController::kPrefab);
  if (view) view->Initialize(assetPath);
}

}  // namespace

OSTREL_REGISTER(TalkListCell);
OSTREL_REGISTER(BaseTalkMessageUnit, _readObj, _readInterval, _lineHeight, _lineInterval,
                _textVerticalMargin, _bottomMargin);
OSTREL_REGISTER(TalkRoomWritingAnimation, _memberColor, _userColor, _images);
OSTREL_REGISTER(TalkMessageTextUnit, _messageRoot, _frameMemberFirst, _frameMember, _frameUserFirst,
                _frameUser, _memberPos, _userPos, _messageText, _animationRoot, _writingAnimation);
OSTREL_REGISTER(TalkMessageUserChoiceUnit, _frameFirst, _frame, _messageText, _animationRoot,
                _writingAnimation);
OSTREL_REGISTER(TalkMessageImageUnit, _thumbnailImage, _animator, _thumbnailRoot, _imageHeight,
                OnClickImage);
OSTREL_REGISTER(TalkMessageStampUnit, _stampImage, _animator, _stampRoot, _memberPos, _userPos,
                _imageHeight);
OSTREL_REGISTER(TalkDateUnit, _dateText);
OSTREL_REGISTER(TalkMemberUnit, _iconImage, _nameText);

void TalkRow::Redraw() {
  // Cells pass from row to row, and an old row keeps its reference to a cell that has moved on.
  // Without the second test it would draw itself over the row now shown there.
  if (view && view->BoundRow().get() == this) view->Bind(view->BoundRow());
}

// Both links are set before Draw, because the picture bubbles reach their row through `_row` while
// drawing.
void TalkListCell::Bind(TalkRowPtr row) {
  _row = std::move(row);
  _row->view = Ref<TalkListCell>(this);
  Draw(*_row);
}

// --- Bubbles ---

std::string BaseTalkMessageUnit::GetDisplayMessage(const DTOTalkMessage& master) {
  // Breaks are replaced before names, so break marks are looked for in the master's text and not
  // in what the player is called. Both come before the cut, so a long name counts toward the line
  // length.
  const std::string text = StoryUtil::ReplaceUserName(StoryUtil::ReplaceBreak(master.message));
  std::vector<std::string> pieces;
  // A line of 20 units becomes pieces of 15 and 5, and two breaks in a row leave no blank line
  // between them.
  for (const std::string& line : Split(text, "\n", EmptyPieces::Drop))
    CutLine(ToUtf16(line), LINE_CHARACTER_COUNT, pieces);
  return Join(pieces, "\n");
}

void BaseTalkMessageUnit::Initialize(const TalkMessageUnitData& data) {
  _data = data;
  OnInitialize();
}

// Only stores the record and leaves the look alone, as it is called on a template that is never
// drawn.
float BaseTalkMessageUnit::Measure(const TalkMessageUnitData& data) {
  _data = data;
  return GetHeight();
}

// The shared pointer keeps the row alive through the waits, even when the conversation drops its
// list meanwhile.
Task<> BaseTalkMessageUnit::Show(TalkRowPtr row, CancellationToken ct) {
  co_await OnShow(row, ct);
  if (row->data.endAction) row->data.endAction();
}

// The lines are counted, not laid out, so a talk of a thousand rows measures them all at once as
// it opens. Each gap between two lines adds one unit to the line heights.
float BaseTalkMessageUnit::TextHeight() const {
  const std::string text = GetDisplayMessage();
  const float lines = text.empty() ? 0.0f : static_cast<float>(std::ranges::count(text, '\n') + 1);
  return _lineHeight * lines + _lineInterval + (lines - 1) + _textVerticalMargin + _bottomMargin;
}

Task<> BaseTalkMessageUnit::ShowRead(TalkRowPtr row, bool immediate, CancellationToken ct) {
  // Only the player's bubbles are marked as read.
  if (IsMember(*row->data.master)) co_return;
  // The shows start this without awaiting it, so the pause before the mark does not hold up the
  // next bubble.
  if (!immediate) co_await Delay(_readInterval, ct);
  row->isReadShown = true;
  row->Redraw();
}

void BaseTalkMessageUnit::MarkLineShown(TalkRow& row) {
  row.isWriting = false;
  row.isReadShown = !IsMember(*row.data.master);
  row.Redraw();
}

void BaseTalkMessageUnit::Draw(const TalkRow& row) {
  // A cell may come from another row, so the whole look is set again before the row's flags are
  // applied.
  Initialize(row.data);
  if (_readObj) _readObj->SetActive(row.isReadShown);
  OnDraw(row);
}

void TalkRoomWritingAnimation::SetColor(bool isMember) {
  for (const auto& image : _images) image->SetColor(isMember ? _memberColor : _userColor);
}

void TalkMessageTextUnit::OnInitialize() {
  // Exactly one of the four frames below ends up active; the other three are switched off because
  // a reused cell may still show one of them.
  const bool isPlayer = _data.master->memberId == 0;
  const bool isFirst = _data.isSectionFirst;
  _frameMemberFirst->SetActive(!isPlayer && isFirst);
  _frameMember->SetActive(!isPlayer && !isFirst);
  _frameUserFirst->SetActive(isPlayer && isFirst);
  _frameUser->SetActive(isPlayer && !isFirst);
  PlaceLike(*_messageRoot, isPlayer ? *_userPos : *_memberPos, true);
  _messageText->SetFontColor(isPlayer ? AppliEnum::FontColorType::white
                                      : AppliEnum::FontColorType::black);
  SetBubbleText(*_messageText, GetDisplayMessage());
  _writingAnimation->SetColor(!isPlayer);
}

bool TalkMessageTextUnit::ShowAtOnce(TalkRow& row) const {
  // Rows read earlier come with a duration of 0 and are done here; a new row comes with the
  // conversation's writing time and, when that is above 0, needs OnShow.
  if (row.data.animationDuration > 0) return false;
  MarkLineShown(row);
  return true;
}

Task<> TalkMessageTextUnit::OnShow(TalkRowPtr row, CancellationToken ct) {
  const float duration = row->data.animationDuration;
  if (duration > 0) co_await Delay(duration, ct);
  // Until now the cell drew the writing animation, since a row starts with isWriting set. Clearing
  // the flag alone changes nothing on screen, hence the Redraw.
  row->isWriting = false;
  row->Redraw();
  ShowRead(row, duration == 0, ct);
}

void TalkMessageTextUnit::OnDraw(const TalkRow& row) {
  _animationRoot->SetActive(row.isWriting);
  _messageText->SetActive(!row.isWriting);
}

void TalkMessageUserChoiceUnit::UpdateMessage(const TalkRowPtr& row,
                                              DtoPtr<DTOTalkMessage> master) {
  // With no row given, the bubble keeps the choice that it has.
  if (!master) return;
  row->data.master = std::move(master);
  row->Redraw();
}

void TalkMessageUserChoiceUnit::OnInitialize() {
  _frameFirst->SetActive(_data.isSectionFirst);
  _frame->SetActive(!_data.isSectionFirst);
  SetBubbleText(*_messageText, GetDisplayMessage());
  _writingAnimation->SetColor(false);
}

bool TalkMessageUserChoiceUnit::ShowAtOnce(TalkRow& row) const {
  if (row.data.waitUserInput) return false;
  MarkLineShown(row);
  return true;
}

Task<> TalkMessageUserChoiceUnit::OnShow(TalkRowPtr row, CancellationToken ct) {
  if (row->data.waitUserInput) {
    // Shared with the callback, which the reply window may still hold after this show has been
    // cancelled and its locals are gone.
    const auto isSelected = std::make_shared<bool>(false);
    row->data.manager->ShowReplyWindow(row->data.master->id, row,
                                       [isSelected] { *isSelected = true; });
    // By the time the callback runs, the conversation has put the chosen row into
    // `row->data.master`, so the Redraw below shows the choice.
    co_await WaitUntil([isSelected] { return *isSelected; }, ct);
  }
  row->isWriting = false;
  row->Redraw();
  ShowRead(row, !row->data.waitUserInput, ct);
}

void TalkMessageUserChoiceUnit::OnDraw(const TalkRow& row) {
  _animationRoot->SetActive(row.isWriting);
  _messageText->SetActive(!row.isWriting);
}

Task<> TalkMessageImageUnit::OnShow(TalkRowPtr row, CancellationToken ct) {
  co_await Preload(LoaderTalk::GetTalkPictureThumbnailAssetPath(row->data.master->message), ct);
  // The talk may have been left while the picture loaded; nothing of the row is touched then.
  ct.ThrowIfCancelled();
  row->isContentShown = true;
  // Only rows shown as new pop in. Those read earlier have a duration of 0 and simply appear.
  row->mustPop = row->data.animationDuration > 0;
  row->Redraw();
  // Holds back the next message while the picture pops in.
  if (row->data.animationDuration > 0) co_await Delay(row->data.animationDuration, ct);
}

void TalkMessageImageUnit::OnDraw(const TalkRow& row) {
  _thumbnailRoot->SetActive(row.isContentShown);
  // Off by default, so that a cell taken over from a popping picture does not go on playing for
  // this one.
  _animator->SetEnabled(false);
  if (!row.isContentShown) return;
  _thumbnailImage->Load(LoaderTalk::GetTalkPictureThumbnailAssetPath(row.data.master->message));
  // Cleared through `_row`, the same object as the const `row`. The flag waits on the row until
  // some cell draws it, and scrolling back later does not play the animation again.
  if (std::exchange(_row->mustPop, false)) {
    _animator->SetEnabled(true);
    _animator->Play("in");
  }
}

void TalkMessageImageUnit::OnClickImage() {
  // A tap before the thumbnail has loaded does nothing.
  if (!_row || !_row->isContentShown) return;
  OpenPicture(LoaderTalk::GetTalkPictureAssetPath(_row->data.master->message));
}

Task<> TalkMessageStampUnit::OnShow(TalkRowPtr row, CancellationToken ct) {
  co_await Preload(LoaderTalk::GetTalkStampAssetPath(row->data.master->message), ct);
  ct.ThrowIfCancelled();
  row->isContentShown = true;
  const float duration = row->data.animationDuration;
  row->mustPop = duration > 0;
  row->Redraw();
  if (duration > 0) {
    co_await Delay(duration, ct);
    // Comes after the pop-in, so the read mark of a new stamp appears once the duration and the
    // read interval have both passed.
    ShowRead(row, false, ct);
  } else {
    ShowRead(row, true, ct);
  }
}

void TalkMessageStampUnit::OnDraw(const TalkRow& row) {
  // Passes false to keep the stamp's own pivot, unlike the text bubble, which takes the pivot of
  // its side.
  PlaceLike(*_stampRoot, row.data.master->memberId < 1 ? *_userPos : *_memberPos, false);
  _stampRoot->SetActive(row.isContentShown);
  _animator->SetEnabled(false);
  if (!row.isContentShown) return;
  _stampImage->Load(LoaderTalk::GetTalkStampAssetPath(row.data.master->message));
  if (std::exchange(_row->mustPop, false)) {
    _animator->SetEnabled(true);
    _animator->Play("in");
  }
}

// --- Lines ---

void TalkDateUnit::Initialize(const std::string& date) {
  _dateText->SetText(
      AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::StringToDateTime(date), DATE_FORMAT));
}

void TalkMemberUnit::Awake() {
  ServerObverver::UserMember::UpdateSubject.Subscribe(this, [this](const Rows<UserMemberModel>&) {
    // The player's data can change before the cell has been given a member, and then there is no
    // icon to refresh.
    if (_dtoMember) MemberIconSetting();
  });
}

void TalkMemberUnit::Initialize(int memberId) {
  // `memberId` must name a row of the member table. The row is kept so that later changes of the
  // icon can be drawn without a new Bind.
  _dtoMember = MasterDataAccessor::member.Get(memberId);
  _nameText->SetText(_dtoMember->name);
  MemberIconSetting();
}

void TalkMemberUnit::MemberIconSetting() {
  const auto member = ServerData::userMember->GetByMasterId(_dtoMember->id);
  // The icon follows the player's own record of the member; without such a record the default one
  // is used.
  const int iconId = member ? member->talkIconId : _dtoMember->id + kDefaultTalkIconBase;
  _iconImage->Load(LoaderTalk::GetTalkIconAssetPath(iconId));
}

}  // namespace ostrel
