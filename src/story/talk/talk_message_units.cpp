#include "story/talk/talk_message_units.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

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
#include "engine/text/markup.h"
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

constexpr int kDefaultTalkIconBase = 100000;
// Of the texts measured, those whose lines are kept.
constexpr std::size_t kRememberedTexts = 256;

bool IsMember(const DTOTalkMessage& master) {
  return master.memberId > 0;
}

// Sets a bubble's text into lines no wider than fifteen of its characters, broken as every text
// of the game is, and makes the text as wide as its widest line. Returns how many lines it takes.
int SetBubbleText(BaseRichText& label, const std::string& text) {
  label.SetText(text);
  const float width = BaseTalkMessageUnit::LINE_CHARACTER_COUNT * label.FontSize();
  const TextExtent extent = label.MeasureAt(width);
  label.GetNode().SetSizeDelta({std::ceil(extent.width), 0});
  return std::max(extent.lineCount, 1);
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
  if (view && view->BoundRow().get() == this) view->Bind(view->BoundRow());
}

void TalkListCell::Bind(TalkRowPtr row) {
  _row = std::move(row);
  _row->view = Ref<TalkListCell>(this);
  Draw(*_row);
}

// --- Bubbles ---

std::string BaseTalkMessageUnit::GetDisplayMessage(const DTOTalkMessage& master) {
  const std::string text = StoryUtil::ReplaceUserName(StoryUtil::ReplaceBreak(master.message));
  return Join(Split(text, "\n", EmptyPieces::Drop), "\n");
}

void BaseTalkMessageUnit::Initialize(const TalkMessageUnitData& data) {
  _data = data;
  OnInitialize();
}

float BaseTalkMessageUnit::Measure(const TalkMessageUnitData& data) {
  _data = data;
  return GetHeight();
}

Task<> BaseTalkMessageUnit::Show(TalkRowPtr row, CancellationToken ct) {
  co_await OnShow(row, ct);
  if (row->data.endAction) row->data.endAction();
}

// A written line of no more than LINE_CHARACTER_COUNT characters fits as it is. A text with a
// longer one is laid out once for all the talks, since a talk of a thousand rows measures all of
// them as it opens.
int BaseTalkMessageUnit::LineCount(BaseRichText& label, const std::string& text) {
  // By the unit's font size, which is the same for all the bubbles of a kind.
  static std::unordered_map<std::string, int> lineCounts;
  const std::vector<std::string> lines = Split(text, "\n");
  if (std::ranges::all_of(lines, [](const std::string& line) {
        return ToUtf32(StripMarkup(line)).size() <= LINE_CHARACTER_COUNT;
      })) {
    return std::max(static_cast<int>(lines.size()), 1);
  }
  if (const auto known = lineCounts.find(text); known != lineCounts.end()) return known->second;
  if (lineCounts.size() >= kRememberedTexts) lineCounts.clear();
  return lineCounts[text] = SetBubbleText(label, text);
}

float BaseTalkMessageUnit::TextHeight(BaseRichText& label) const {
  const auto lines = static_cast<float>(LineCount(label, GetDisplayMessage()));
  return _lineHeight * lines + _lineInterval + (lines - 1) + _textVerticalMargin + _bottomMargin;
}

Task<> BaseTalkMessageUnit::ShowRead(TalkRowPtr row, bool immediate, CancellationToken ct) {
  // Only the player's bubbles are marked as read.
  if (IsMember(*row->data.master)) co_return;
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
  Initialize(row.data);
  if (_readObj) _readObj->SetActive(row.isReadShown);
  OnDraw(row);
}

void TalkRoomWritingAnimation::SetColor(bool isMember) {
  for (const auto& image : _images) image->SetColor(isMember ? _memberColor : _userColor);
}

void TalkMessageTextUnit::OnInitialize() {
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
  if (row.data.animationDuration > 0) return false;
  MarkLineShown(row);
  return true;
}

Task<> TalkMessageTextUnit::OnShow(TalkRowPtr row, CancellationToken ct) {
  const float duration = row->data.animationDuration;
  if (duration > 0) co_await Delay(duration, ct);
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
    const auto isSelected = std::make_shared<bool>(false);
    row->data.manager->ShowReplyWindow(row->data.master->id, row,
                                       [isSelected] { *isSelected = true; });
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
  ct.ThrowIfCancelled();
  row->isContentShown = true;
  row->mustPop = row->data.animationDuration > 0;
  row->Redraw();
  if (row->data.animationDuration > 0) co_await Delay(row->data.animationDuration, ct);
}

void TalkMessageImageUnit::OnDraw(const TalkRow& row) {
  _thumbnailRoot->SetActive(row.isContentShown);
  _animator->SetEnabled(false);
  if (!row.isContentShown) return;
  _thumbnailImage->Load(LoaderTalk::GetTalkPictureThumbnailAssetPath(row.data.master->message));
  if (std::exchange(_row->mustPop, false)) {
    _animator->SetEnabled(true);
    _animator->Play("in");
  }
}

void TalkMessageImageUnit::OnClickImage() {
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
    ShowRead(row, false, ct);
  } else {
    ShowRead(row, true, ct);
  }
}

void TalkMessageStampUnit::OnDraw(const TalkRow& row) {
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
    if (_dtoMember) MemberIconSetting();
  });
}

void TalkMemberUnit::Initialize(int memberId) {
  _dtoMember = MasterDataAccessor::member.Get(memberId);
  _nameText->SetText(_dtoMember->name);
  MemberIconSetting();
}

void TalkMemberUnit::MemberIconSetting() {
  const auto member = ServerData::userMember->GetByMasterId(_dtoMember->id);
  const int iconId = member ? member->talkIconId : _dtoMember->id + kDefaultTalkIconBase;
  _iconImage->Load(LoaderTalk::GetTalkIconAssetPath(iconId));
}

}  // namespace ostrel
