// The lines read so far in this episode, newest last, each with a button that replays its voice.
#pragma once

#include <vector>

#include "data/rules/story_data.h"
#include "engine/core/asset.h"
#include "engine/ui/recycling_list.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class CanvasGroup;

// The box for a spoken or nameless line, used by three of the four cell layouts. Its name plate
// and voice button appear when the line has a name or a voice.
class StoryLogMessageBox : public Component {
  OSTREL_COMPONENT(StoryLogMessageBox, Component)

 public:
  void SetView(const StoryData& data);
  Task<> OnClickVoice();

 private:
  // SetView reads entries 0 and 1 without a check, so the list needs at least two nodes.
  std::vector<Ref<Node>> _bgTypeList;
  Ref<Node> _namePlate;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textBody;
  Ref<Node> _buttonVoice;
  StoryData _data;
};

// Who speaks a logged line. (A cell's `Type()` names its component type.)
enum class StoryLogCellType { MEMBER = 1, PLAYER, DESCRIPTION, MESSAGE };

// One row that holds four layouts and shows one of them, chosen by Data::type. The type and the
// height are settled by StoryLogScroller::SetCellData, not here.
class StoryLogCellView : public ScrollCell {
  OSTREL_COMPONENT(StoryLogCellView, ScrollCell)

 public:
  struct Data {
    StoryData storyData;
    StoryLogCellType type = StoryLogCellType::MESSAGE;
    float height = 0;
  };

  void SetData(const Data& data);

 private:
  Ref<Node> _type1;
  Ref<StoryLogMessageBox> _messageBoxType1;
  Ref<Node> _type2;
  Ref<StoryLogMessageBox> _messageBoxType2;
  Ref<Node> _type3;
  Ref<BaseRichText> _textDescription;
  Ref<Node> _type4;
  Ref<StoryLogMessageBox> _messageBoxType4;
};

// Is its own data source for the list: a data index given by the list is an index into _data.
class StoryLogScroller : public Component, public RecyclingListSource {
  OSTREL_COMPONENT(StoryLogScroller, Component)

 public:
  struct CellHeightData {
    float normal = 0;
    // Used in place of normal when the line's message type is 3.
    float surprise = 0;
  };

  void Initialize(const std::vector<StoryData>& data);
  // Fills cellData from one line and leaves the scroller unchanged; Initialize does the storing.
  void SetCellData(StoryLogCellView::Data& cellData, const StoryData& storyData) const;
  void OnOpen();
  const std::vector<StoryLogCellView::Data>& CellData() const { return _data; }

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

 private:
  Ref<RecyclingList> _scroller;
  Ref<CanvasGroup> _canvasGroup;
  AssetPtr<Template> _cellViewPrefab;
  // These heights are not among the registered fields, unlike _oneLineHeihgt, so a change of size
  // is made here.
  CellHeightData _memberHeightData{.normal = 176, .surprise = 208};
  CellHeightData _playerHeightData{.normal = 176, .surprise = 208};
  CellHeightData _messageHeightData{.normal = 128, .surprise = 160};
  float _oneLineHeihgt = 40;
  std::vector<StoryLogCellView::Data> _data;
};

class StoryLogPopup : public BasePopup {
  OSTREL_COMPONENT(StoryLogPopup, BasePopup)

 public:
  struct Data {
    // Oldest first, since opening jumps to the last entry as the newest.
    std::vector<StoryData> logList;
  };

  void SetData(Data data);

 protected:
  Task<> OnOpen() override;

 private:
  Ref<StoryLogScroller> _storyLogScroller;
};

}  // namespace ostrel
