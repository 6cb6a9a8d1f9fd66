/*
 * Builds one cell per member, starts the scroll view on the chosen member and shows the name
 * picture of the current cell. A click on a cell travels through the callback stored in its data
 * to OnClickMember, which selects that cell, opens the confirm popup and reports the id to
 * `onSelect` from the popup's callback.
 */
#include "account/tutorial/member_select_view.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/doors/card_doors.h"
#include "shell/loaders/cast_loaders.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"

namespace ostrel {

OSTREL_REGISTER(MemberSelectCell, _memberImage, OnClick);

void MemberSelectCell::Show(const MemberSelectCellData&) {
  // Clears the picture until LoadPictures sets this member's own.
  _memberImage->SetSprite(nullptr);
}

Task<> MemberSelectCell::LoadPictures(MemberSelectCellData data) {
  co_await LoaderMember::LoadImageL(data.master->id, "a", _memberImage, DestroyToken());
}

void MemberSelectCell::OnClick() {
  if (HasItem() && item().onClick) item().onClick(item());
}

OSTREL_REGISTER(MemberSelectViewController, _canvasGroup, _scrollView, _imageName);

Task<> MemberSelectViewController::OnCreate() {
  // Invisible until Initialize fades it in.
  _canvasGroup->SetAlpha(0);
  co_return;
}

Task<> MemberSelectViewController::Initialize(Data data) {
  _data = std::move(data);
  _dataList.clear();
  int startIndex = 0;
  for (int i = 0; i < std::ssize(_data.memberList); ++i) {
    const auto& member = _data.memberList[i];
    _dataList.push_back(
        {.itemId = i,
         .master = member,
         .onClick = Bind(this, [this](const MemberSelectCellData& cell) { OnClickMember(cell); })});
    // With members 7, 9, 12 and memberId 9 the start is 1; without a match it stays 0.
    if (member->id == _data.memberId) startIndex = i;
  }
  _scrollView->SetOnChangeCallback(Bind(this, [this](int index) { OnChange(index); }));
  _scrollView->Initialize(_dataList, startIndex);
  OnChange(startIndex);
  // Leaves the cells one frame before the half-second fade begins.
  co_await NextFrame(DestroyToken());
  TweenAlpha(_canvasGroup, 1, 0.5f);
}

int MemberSelectViewController::CurrentIndex() const {
  return _scrollView->CurrentIndex();
}

Task<> MemberSelectViewController::OnChange(int index) {
  // Also covers an empty list, for which Initialize still passes 0.
  if (index < 0 || index >= std::ssize(_dataList)) co_return;
  // The token is renewed on each change and also follows the life of the view.
  const CancellationToken token = _imageLoadTaskCancellation.Renew({DestroyToken()});
  co_await LoaderMember::LoadImageName(_dataList[index].master->id, _imageName, token);
}

Task<> MemberSelectViewController::OnClickMember(MemberSelectCellData cellData) {
  _scrollView->SetSelectCell(cellData.itemId, 0.35f);
  const int memberId = cellData.master->id;
  co_await CardDoor::ShowMemberSelectConfirmPopup(memberId, Bind(this, [this, memberId] {
                                                    if (_data.onSelect) _data.onSelect(memberId);
                                                  }));
}

}  // namespace ostrel
