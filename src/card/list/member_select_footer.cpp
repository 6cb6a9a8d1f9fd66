/*
 * Turns member ids into records that the footer and its cells share, so the selection reaches the
 * screen by changing a record's flag and calling RefreshView. A tap runs from the cell through the
 * record's onClick to the footer, which rewrites the flags and then tells the page. Initialize has
 * to come first, since it builds the records that the other methods read.
 */
#include "card/list/member_select_footer.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/cast_loaders.h"
#include "widgets/animation_controller.h"

namespace ostrel {
namespace {}  // namespace

OSTREL_REGISTER(MemberSelectFooterCell, _image, _selectedObj, OnClick);

void MemberSelectFooterCell::UpdateContent(const std::shared_ptr<CellItemData>& item) {
  const auto next = std::dynamic_pointer_cast<Data>(item);
  if (!next) return;
  // The picture is loaded only when the cell turns to another member. A refresh after a tap brings
  // the same member back and changes just the selection mark.
  if (!_data || _data->memberId != next->memberId) {
    LoaderMember::LoadImageSs(next->memberId, _image, DestroyToken());
  }
  _selectedObj->SetActive(next->isSelected);
  _data = next;
}

void MemberSelectFooterCell::OnClick() {
  // A tap on a selected cell ends here, so in multiple mode taps add members but do not take them
  // out.
  if (!_data || _data->isSelected) return;
  if (_data->onClick) _data->onClick(*this);
}

OSTREL_REGISTER(MemberSelectFooter, _animCtrl, _scrollRectView, _scrollArea, _isOpen,
                OnClickArrowLeft, OnClickArrowRight, OnClickOpenClose);

void MemberSelectFooter::Initialize(Data data) {
  _data = std::move(data);
  _dataList.clear();
  CellItems items;
  for (const int memberId : _data.memberIds) {
    // The index is the list's size before the push, so records count 0, 1, 2 in the order of
    // memberIds.
    auto record = std::make_shared<MemberSelectFooterCellData>(static_cast<int>(_dataList.size()));
    record->memberId = memberId;
    record->isSelected = std::ranges::count(_data.initSelectedIds, memberId) > 0;
    record->onClick = Bind(this, &Self::OnClick);
    _dataList.push_back(record);
    items.push_back(record);
  }
  _scrollRectView->UpdateContents(std::move(items));
}

void MemberSelectFooter::OnClick(MemberSelectFooterCell& cell) {
  if (!_data.isMultiple) {
    for (const auto& record : _dataList) record->isSelected = false;
  }
  cell.data()->isSelected = true;
  _scrollRectView->RefreshView();
  if (_data.onChangeCallback) _data.onChangeCallback();
}

int MemberSelectFooter::GetSelectedMemberId() const {
  for (const auto& record : _dataList) {
    if (record->isSelected) return record->memberId;
  }
  return 0;
}

void MemberSelectFooter::SetSelectedMemberId(int memberId) {
  // An id that is not in the strip clears the selection. onChangeCallback is not run, so a page
  // may call this from within that callback without a loop.
  for (const auto& record : _dataList) record->isSelected = record->memberId == memberId;
  _scrollRectView->RefreshView();
}

std::vector<int> MemberSelectFooter::GetSelectedMemberIds() const {
  std::vector<int> ids;
  for (const auto& record : _dataList) {
    if (record->isSelected) ids.push_back(record->memberId);
  }
  return ids;
}

// The strip's position counts cells from its start, so the nearest one is the cell there; halves
// go to the even neighbour, and the result never leaves the strip, whatever its length.
int MemberSelectFooter::GetCurrentIndex() const {
  return _scrollRectView->GetIndexInView(_scrollArea->Size().x);
}

void MemberSelectFooter::OnClickArrowLeft() {
  _scrollRectView->StepInView(-1, _scrollArea->Size().x);
}

void MemberSelectFooter::OnClickArrowRight() {
  _scrollRectView->StepInView(1, _scrollArea->Size().x);
}

void MemberSelectFooter::OnClickOpenClose() {
  if (_animCtrl->IsAnimating()) return;
  // The flag flips as the slide starts. Taps during the slide are dropped above, which keeps flag
  // and animation in step.
  _animCtrl->AnimationStart(_isOpen ? "hide" : "show", {});
  _isOpen = !_isOpen;
}

}  // namespace ostrel
