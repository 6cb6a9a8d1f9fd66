// A strip of member pictures at the foot of a page, from which the player picks whose content the
// page shows: <member-select-footer>. It slides open and shut, and steps cell by cell with arrows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class AnimationController;
class Image;
class MemberSelectFooterCell;

struct MemberSelectFooterCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int memberId = 0;
  bool isSelected = false;
  std::function<void(MemberSelectFooterCell&)> onClick;
};

class MemberSelectFooterCell : public ScrollRectViewCell {
  OSTREL_COMPONENT(MemberSelectFooterCell, ScrollRectViewCell)

 public:
  using Data = MemberSelectFooterCellData;

  void UpdateContent(const std::shared_ptr<CellItemData>& item) override;
  void OnClick();
  const std::shared_ptr<Data>& data() const { return _data; }

 private:
  Ref<Image> _image;
  Ref<Node> _selectedObj;
  std::shared_ptr<Data> _data;
};

class MemberSelectFooter : public Component {
  OSTREL_COMPONENT(MemberSelectFooter, Component)

 public:
  struct Data {
    std::vector<int> memberIds;
    std::vector<int> initSelectedIds;
    // A tap adds to the selection instead of replacing it.
    bool isMultiple = false;
    std::function<void()> onChangeCallback;
  };

  void Initialize(Data data);
  // 0 when none is selected.
  int GetSelectedMemberId() const;
  // Selects that member alone, as a page that could not show another puts its choice back.
  void SetSelectedMemberId(int memberId);
  std::vector<int> GetSelectedMemberIds() const;
  // The cell at the start of the strip, between 0 and the last.
  int GetCurrentIndex() const;

  void OnClickArrowLeft();
  void OnClickArrowRight();
  void OnClickOpenClose();
  bool IsOpen() const { return _isOpen; }

 private:
  void OnClick(MemberSelectFooterCell& cell);

  Ref<AnimationController> _animCtrl;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _scrollArea;
  Data _data;
  std::vector<std::shared_ptr<MemberSelectFooterCellData>> _dataList;
  bool _isOpen = false;
};

}  // namespace ostrel
