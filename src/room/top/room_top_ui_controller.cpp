/*
 * Slides the groups of controls in and out as the mode of the room changes. A change of mode
 * records the new mode, moves every group off its edge and then brings in the groups that belong
 * to that mode. The showing half reads the recorded mode instead of being given one, so the mode
 * has to be set first. An immediate change goes through the same sequences and completes them at
 * once.
 */
#include "room/top/room_top_ui_controller.h"

#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "shell/destinations.h"
#include "widgets/button/on_off_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RoomTopUIController, _commonUiRootTop, _commonUiRootRight, _viewUiRootTop,
                _viewUiRootBottom, _viewUiRootRight, _viewUiRootLeft, _editUiRootBottom,
                _moveUiRootBottom, _pageNameText, _likeCountText, _isPublicButton,
                OnClickBackButton, OnClickHelpButton, OnClickMenuButton, OnClickHideButton,
                OnClickZoomInButton, OnClickZoomOutButton, OnClickPageNameEditButton,
                OnClickIsPublicButton, OnClickChangeButton, OnClickVisitButton, OnClickEditButton,
                OnClickLikeHistoryButton, OnClickNextButton, OnClickPrevButton, OnClickSaveButton,
                OnClickItemListButton, OnClickClearButton, OnClickCancelButton, OnClickStoreButton,
                OnClickArrangeButton);

// Starts in VIEW without a slide, which also puts the groups of the other modes at their hidden
// offsets.
void RoomTopUIController::Initialize() {
  ChangeUiType(RoomTopUiType::VIEW, true);
}

// The mode is recorded before the first wait, so callers that do not await this task already see
// the new one from CurrentUiType. Hiding is awaited before showing, because both move the same
// groups and would otherwise pull them in opposite directions.
Task<> RoomTopUIController::ChangeUiType(RoomTopUiType type, bool immediate) {
  SetCurrentUiType(type);
  co_await HideUi(immediate);
  co_await ShowUi(immediate);
}

// Groups are switched on or off before the tweens start, so only those of the current mode are
// seen sliding in. Offset 0 is the resting place of each group. The common groups go with VIEW and
// EDIT but not with MOVE, which leaves only its own bottom group.
Task<> RoomTopUIController::ShowUiSequence(bool immediate) {
  const RoomTopUiType type = CurrentUiType();
  const bool isView = type == RoomTopUiType::VIEW;
  const bool isMove = type == RoomTopUiType::MOVE;
  Sequence sequence(this);
  _commonUiRootTop->SetActive(!isMove);
  _commonUiRootRight->SetActive(!isMove);
  if (!isMove) {
    sequence.Join(TweenAnchoredY(_commonUiRootTop, 0, MOVE_DURATION));
    sequence.Join(TweenAnchoredX(_commonUiRootRight, 0, MOVE_DURATION));
  }
  for (const auto& group : {_viewUiRootTop, _viewUiRootBottom, _viewUiRootRight, _viewUiRootLeft}) {
    group->SetActive(isView);
  }
  _editUiRootBottom->SetActive(type == RoomTopUiType::EDIT);
  _moveUiRootBottom->SetActive(isMove);
  if (isView) {
    sequence.Join(TweenAnchoredY(_viewUiRootTop, 0, MOVE_DURATION));
    sequence.Join(TweenAnchoredY(_viewUiRootBottom, 0, MOVE_DURATION));
    sequence.Join(TweenAnchoredX(_viewUiRootRight, 0, MOVE_DURATION));
    sequence.Join(TweenAnchoredX(_viewUiRootLeft, 0, MOVE_DURATION));
  } else if (type == RoomTopUiType::EDIT) {
    sequence.Join(TweenAnchoredY(_editUiRootBottom, 0, MOVE_DURATION));
  } else {
    // Meant for MOVE. A further mode would also land here, but with this group inactive it would
    // show only the common controls, so it needs a branch and a group of its own.
    sequence.Join(TweenAnchoredY(_moveUiRootBottom, 0, MOVE_DURATION));
  }
  // Jumps to the end values, and the wait below then has nothing left to play.
  if (immediate) sequence.Complete();
  co_await sequence;
}

// Moves all groups whatever the mode, so it needs no knowledge of which were showing. The sign
// follows the edge: top and right groups go to 120, bottom and left ones to -120. The tweens are
// joined and run together, taking 0.3 in all and not eight times that. No group is deactivated
// here; ShowUiSequence decides that.
Task<> RoomTopUIController::HideUiSequence(bool immediate) {
  Sequence sequence(this);
  sequence.Join(TweenAnchoredY(_commonUiRootTop, MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredX(_commonUiRootRight, MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredY(_viewUiRootTop, MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredY(_viewUiRootBottom, -MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredX(_viewUiRootRight, MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredX(_viewUiRootLeft, -MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredY(_editUiRootBottom, -MOVE_DISTANCE, MOVE_DURATION))
      .Join(TweenAnchoredY(_moveUiRootBottom, -MOVE_DISTANCE, MOVE_DURATION));
  if (immediate) sequence.Complete();
  co_await sequence;
}

void RoomTopUIController::OnClickMenuButton() {
  Destination::Menu();
}

Task<> RoomTopUIController::OnClickHideButton() {
  co_await HideUi(false);
}

void RoomTopUIController::SetPageNameText(const std::string& pageName) {
  _pageNameText->SetText(pageName);
}

void RoomTopUIController::SetLikeCountText(int likeCount) {
  _likeCountText->SetText(likeCount);
}

void RoomTopUIController::SetIsPublicButtonState(bool isPublic) {
  _isPublicButton->SetOnOff(isPublic, /*isForce=*/true);
}

}  // namespace ostrel
