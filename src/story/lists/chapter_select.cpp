/*
 * Lets the player pick a released chapter of one part by scrolling or tapping. Both ways end in
 * Select, which stores the id, updates the label and tells the listener. The scroll works with
 * positions in _list, while the selection is kept as a chapter id, so _list must stay in the order
 * given to the scroll.
 */
#include "story/lists/chapter_select.h"

#include "data/common/appli_date_time_util.h"
#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The seconds in which a tapped chapter scrolls to the middle.
constexpr float kSelectSeconds = 0.35f;

}  // namespace

OSTREL_REGISTER(ChapterCell, _textPart, OnClick);
OSTREL_REGISTER(ChapterSelect, _scroll, _textSelectedChapter);

void ChapterCell::Show(const Data& data) {
  _textPart->SetFormatText("{0}章", data.master->chapter);
}

void ChapterCell::OnClick() {
  // Copied before the call, so the function stays alive even if the call replaces the item.
  if (const auto onClick = item().onClick) onClick(item());
}

void ChapterSelect::Initialize(int partId, int selectedChapterId,
                               std::function<void(int)> onSelectChange) {
  _selectedChapterId = selectedChapterId;
  _onSelectChange = std::move(onSelectChange);
  _list.clear();
  const auto chapters = MasterDataAccessor::storyMainChapter.All(partId);
  _masterList.assign(chapters.begin(), chapters.end());
  int initIndex = 0;
  for (const auto& chapter : _masterList) {
    // A chapter whose release time has not passed gets no cell.
    if (!AppliDateTimeUtil::IsOver(chapter->releaseAt)) continue;
    ChapterCellData& record = _list.emplace_back();
    // The position among released chapters, not in the master data: if the second of three is
    // unreleased, the third gets index 1.
    record.index = static_cast<int>(_list.size()) - 1;
    record.id = record.index;
    record.master = chapter;
    record.onClick = Bind(this, &ChapterSelect::OnClick);
    // If the selected chapter has no cell, initIndex stays 0 and the scroll starts at the first.
    if (chapter->id == selectedChapterId) initIndex = record.index;
  }
  _scroll->SetOnChangeCallback(Bind(this, &ChapterSelect::OnChangePart));
  UpdateSelectedPartView();
  _scroll->Initialize(_list, initIndex);
}

void ChapterSelect::Select(int chapterId) {
  _selectedChapterId = chapterId;
  UpdateSelectedPartView();
  if (const auto onSelectChange = _onSelectChange) onSelectChange(chapterId);
}

void ChapterSelect::OnChangePart(int index) {
  if (index < 0 || index >= std::ssize(_list)) return;
  const int chapterId = _list[index].master->id;
  // A report of the chapter already selected ends here, so the listener is not told twice.
  if (chapterId != _selectedChapterId) Select(chapterId);
}

// The selection changes before the scroll, whose report then finds it made.
void ChapterSelect::OnClick(const ChapterCellData& data) {
  if (data.master->id == _selectedChapterId) return;
  // Read before Select, whose listener might rebuild the list that data belongs to.
  const int index = data.index;
  Select(data.master->id);
  _scroll->SetSelectCell(index, kSelectSeconds);
}

void ChapterSelect::UpdateSelectedPartView() {
  // Searches all chapters of the part, so a selected chapter that is not yet released still gets
  // its label.
  const auto selected = std::ranges::find(_masterList, _selectedChapterId, &BaseDto::id);
  _textSelectedChapter->SetText(
      selected == _masterList.end() ? std::string() : fmt::format("{0}章", (*selected)->chapter));
}

}  // namespace ostrel
