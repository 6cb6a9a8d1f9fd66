// The bar of a part's chapters on the episode list: one cell per released chapter, in a pager that
// rests on the selected one, and the name of the selection.
#pragma once

#include <functional>
#include <vector>

#include "data/master/story_tables.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

class BaseRichText;

struct ChapterCellData : FocusOnCellItemData {
  DtoPtr<DTOStoryMainChapter> master;
  std::function<void(const ChapterCellData&)> onClick;
};

class ChapterCell : public PagerCell<ChapterCellData> {
  OSTREL_COMPONENT(ChapterCell, FocusOnCell)

 public:
  using Data = ChapterCellData;

  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseRichText> _textPart;
};

class ChapterSelect : public Component {
  OSTREL_COMPONENT(ChapterSelect, Component)

 public:
  void Initialize(int partId, int selectedChapterId, std::function<void(int)> onSelectChange);
  void OnChangePart(int index);
  void OnClick(const ChapterCellData& data);
  void UpdateSelectedPartView();

  int SelectedChapterId() const { return _selectedChapterId; }

 private:
  void Select(int chapterId);

  Ref<BaseFocusOnScrollView> _scroll;
  Ref<BaseRichText> _textSelectedChapter;

  int _selectedChapterId = 0;
  std::function<void(int)> _onSelectChange;
  std::vector<ChapterCellData> _list;
  DtoVector<DTOStoryMainChapter> _masterList;
};

}  // namespace ostrel
