/*
 * Turns story lines into the rows of a recycled list and shows them in a popup. SetData hands the
 * lines to the scroller, which settles the layout and height of a row before the list asks for it;
 * a cell is filled when the list wants its view. Opening then jumps to the newest line and fades
 * the list in, so the data has to be set before OnOpen.
 */
#include "story/player/story_log_popup.h"

#include "data/rules/story_text.h"
#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas_group.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr int kSituation = 2;
constexpr int kSecondStyle = 3;
constexpr float kFadeTime = 0.2f;

}  // namespace

OSTREL_REGISTER(StoryLogMessageBox, _bgTypeList, _namePlate, _textName, _textBody, _buttonVoice,
                OnClickVoice);
OSTREL_REGISTER(StoryLogCellView, _type1, _messageBoxType1, _type2, _messageBoxType2, _type3,
                _textDescription, _type4, _messageBoxType4);
OSTREL_REGISTER(StoryLogScroller, _scroller, _canvasGroup, _cellViewPrefab, _oneLineHeihgt);
OSTREL_REGISTER(StoryLogPopup, _storyLogScroller);

void StoryLogMessageBox::SetView(const StoryData& data) {
  // Kept because OnClickVoice runs later and reads the voice name from this copy.
  _data = data;
  const bool isSecond = data.messageType == kSecondStyle;
  // The two backgrounds exclude each other: message type 3 shows entry 1, other types show entry
  // 0.
  _bgTypeList[0]->SetActive(!isSecond);
  _bgTypeList[1]->SetActive(isSecond);
  _namePlate->SetActive(!data.name.empty());
  _textName->SetText(StoryUtil::ReplaceUserName(data.name));
  _buttonVoice->SetActive(!data.voice1.empty());
  _textBody->SetText(StoryUtil::ReplaceBreak(StoryUtil::ReplaceUserName(
      StoryUtil::ReplaceImportantKeyCode(StoryUtil::ReplaceNewWordKeyCode(data.message)))));
}

Task<> StoryLogMessageBox::OnClickVoice() {
  // Even in an episode played without voices: the sheet is fetched now.
  co_await AppliSoundManager::instance->CheckCueSheetAndLoad(AppliSoundManager::AudioType::VOICE,
                                                             _data.voice1);
  co_await AppliSoundManager::instance->PlayVoice(_data.voice1, true);
}

void StoryLogCellView::SetData(const Data& data) {
  using Type = StoryLogCellType;
  // The list hands out used cells again, so the layout of the previous line is switched off before
  // one is chosen.
  for (const auto& type : {_type1, _type2, _type3, _type4}) type->SetActive(false);
  switch (data.type) {
    case Type::MEMBER:
      _type1->SetActive(true);
      return _messageBoxType1->SetView(data.storyData);
    case Type::PLAYER:
      _type2->SetActive(true);
      return _messageBoxType2->SetView(data.storyData);
    case Type::DESCRIPTION:
      _type3->SetActive(true);
      return _textDescription->SetText(
          StoryUtil::ReplaceBreak(StoryUtil::ReplaceUserName(data.storyData.message)));
    case Type::MESSAGE:
      _type4->SetActive(true);
      return _messageBoxType4->SetView(data.storyData);
  }
}

void StoryLogScroller::Initialize(const std::vector<StoryData>& data) {
  // Invisible until OnOpen has jumped to the last row, which then fades the list in.
  _canvasGroup->SetAlpha(0);
  _scroller->SetDataSource(Ref<RecyclingListSource>(*this, this));
  _data.clear();
  for (const StoryData& line : data) {
    StoryLogCellView::Data cell;
    SetCellData(cell, line);
    _data.push_back(std::move(cell));
  }
  // Comes after the loop because the list takes its count and sizes from _data.
  _scroller->ReloadData();
}

void StoryLogScroller::SetCellData(StoryLogCellView::Data& cellData,
                                   const StoryData& storyData) const {
  using Type = StoryLogCellType;
  cellData.storyData = storyData;
  // Tested before the name, so a line of this type becomes a description even when it has a
  // speaker.
  if (storyData.messageType == kSituation) {
    cellData.type = Type::DESCRIPTION;
    // Height grows with the pieces between breaks: at 40 a line, a message with two <br> has three
    // pieces and gets 3 * 40 = 120.
    cellData.height = _oneLineHeihgt * static_cast<float>(Split(storyData.message, "<br>").size());
    return;
  }
  const CellHeightData* heights = &_memberHeightData;
  if (storyData.name.empty()) {
    cellData.type = Type::MESSAGE;
    heights = &_messageHeightData;
  } else if (StoryUtil::IsUserName(storyData.name)) {
    cellData.type = Type::PLAYER;
    heights = &_playerHeightData;
  } else {
    cellData.type = Type::MEMBER;
  }
  // For example, a member's line of type 3 gets 208 and one of type 1 gets 176, while a line
  // without a name gets 160 or 128.
  cellData.height = storyData.messageType == kSecondStyle ? heights->surprise : heights->normal;
}

void StoryLogScroller::OnOpen() {
  // An empty log has no last row, and the index would be -1.
  if (!_data.empty()) _scroller->JumpToDataIndex(static_cast<int>(_data.size()) - 1, 0, {}, {}, 1);
  TweenAlpha(_canvasGroup, 1, kFadeTime);
}

int StoryLogScroller::GetNumberOfCells(RecyclingList& /*scroller*/) {
  return static_cast<int>(_data.size());
}

float StoryLogScroller::GetCellViewSize(RecyclingList& /*scroller*/, int dataIndex) {
  return _data[dataIndex].height;
}

Ref<ScrollCell> StoryLogScroller::GetCellView(RecyclingList& scroller, int dataIndex,
                                              int /*cellIndex*/) {
  const Ref<StoryLogCellView> cell = scroller.GetCellView<StoryLogCellView>(_cellViewPrefab);
  cell->SetData(_data[dataIndex]);
  return cell;
}

void StoryLogPopup::SetData(Data data) {
  _storyLogScroller->Initialize(data.logList);
}

Task<> StoryLogPopup::OnOpen() {
  // The base popup's opening is awaited first, so the jump and the fade start after it.
  co_await BasePopup::OnOpen();
  _storyLogScroller->OnOpen();
}

}  // namespace ostrel
