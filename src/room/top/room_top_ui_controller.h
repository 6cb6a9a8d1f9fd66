// The controls over the player's own room. Each mode has its groups of buttons, which slide in from
// the edges and out again. The mode is held here; the page and the room's touches change it.
//
// What acts where: a button's press is an event on its stream and nothing more, and the page
// decides what it does, so the back button asks about an edit's changes and the zoom buttons' steps
// reach the room's camera through the page. Three controls act here too: the menu button opens the
// menu at once, whatever the mode; the public switch turns as it is tapped, and the page turns it
// back where the page may not change; and the hide button, which the page does not hear, slides
// every group away, losing nothing, until a tap on the room brings back the groups of the mode it
// was in.
#pragma once

#include "engine/core/signal.h"
#include "room/display/base_room_ui_controller.h"

namespace ostrel {

class BaseRichText;
class OnOffButton;

class RoomTopUIController : public BaseRoomUIController {
  OSTREL_COMPONENT(RoomTopUIController, BaseRoomUIController)

 public:
  static constexpr float MOVE_DISTANCE = 120;
  static constexpr float MOVE_DURATION = 0.3f;

  void Initialize();
  Task<> ChangeUiType(RoomTopUiType type, bool immediate) override;
  void SetPageNameText(const std::string& pageName);
  void SetLikeCountText(int likeCount);
  void SetIsPublicButtonState(bool isPublic);

  Signal<>& OnClickBackObservable() { return _onClickBackSubject; }
  Signal<>& OnClickHelpObservable() { return _onClickHelpSubject; }
  Signal<float>& OnClickZoomInOutObservable() { return _onClickZoomInOutSubject; }
  Signal<>& OnClickPageNameEditObservable() { return _onClickPageNameEditSubject; }
  Signal<>& OnClickIsPublicObservable() { return _onClickIsPublicSubject; }
  Signal<>& OnClickChangeObservable() { return _onClickChangeSubject; }
  Signal<>& OnClickVisitObservable() { return _onClickVisitSubject; }
  Signal<>& OnClickEditObservable() { return _onClickEditSubject; }
  Signal<>& OnClickLikeHistoryObservable() { return _onClickLikeHistorySubject; }
  Signal<int>& OnClickArrowObservable() { return _onClickArrowSubject; }
  Signal<>& OnClickSaveObservable() { return _onClickSaveSubject; }
  Signal<>& OnClickItemListObservable() { return _onClickItemListSubject; }
  Signal<>& OnClickClearObservable() { return _onClickClearSubject; }
  Signal<>& CancelObservable() { return _cancelSubject; }
  Signal<>& StoreObservable() { return _storeSubject; }
  Signal<>& ArrangeObservable() { return _arrangeSubject; }

 protected:
  Task<> ShowUiSequence(bool immediate) override;
  Task<> HideUiSequence(bool immediate) override;

 private:
  // The presses that the page does not hear.
  void OnClickMenuButton();
  Task<> OnClickHideButton();

  // Each of these emits on its button's stream and does nothing else.
  void OnClickBackButton() { _onClickBackSubject.Emit(); }
  void OnClickHelpButton() { _onClickHelpSubject.Emit(); }
  void OnClickZoomInButton() { _onClickZoomInOutSubject.Emit(-0.5f); }
  void OnClickZoomOutButton() { _onClickZoomInOutSubject.Emit(0.5f); }
  void OnClickPageNameEditButton() { _onClickPageNameEditSubject.Emit(); }
  void OnClickIsPublicButton() { _onClickIsPublicSubject.Emit(); }
  void OnClickChangeButton() { _onClickChangeSubject.Emit(); }
  void OnClickVisitButton() { _onClickVisitSubject.Emit(); }
  void OnClickEditButton() { _onClickEditSubject.Emit(); }
  void OnClickLikeHistoryButton() { _onClickLikeHistorySubject.Emit(); }
  void OnClickNextButton() { _onClickArrowSubject.Emit(1); }
  void OnClickPrevButton() { _onClickArrowSubject.Emit(-1); }
  void OnClickSaveButton() { _onClickSaveSubject.Emit(); }
  void OnClickItemListButton() { _onClickItemListSubject.Emit(); }
  void OnClickClearButton() { _onClickClearSubject.Emit(); }
  void OnClickCancelButton() { _cancelSubject.Emit(); }
  void OnClickStoreButton() { _storeSubject.Emit(); }
  void OnClickArrangeButton() { _arrangeSubject.Emit(); }

  Ref<Node> _commonUiRootTop;
  Ref<Node> _commonUiRootRight;
  Ref<Node> _viewUiRootTop;
  Ref<Node> _viewUiRootBottom;
  Ref<Node> _viewUiRootRight;
  Ref<Node> _viewUiRootLeft;
  Ref<Node> _editUiRootBottom;
  Ref<Node> _moveUiRootBottom;
  Ref<BaseRichText> _pageNameText;
  Ref<BaseRichText> _likeCountText;
  Ref<OnOffButton> _isPublicButton;

  Signal<> _onClickBackSubject;
  Signal<> _onClickHelpSubject;
  Signal<float> _onClickZoomInOutSubject;
  Signal<> _onClickPageNameEditSubject;
  Signal<> _onClickIsPublicSubject;
  Signal<> _onClickChangeSubject;
  Signal<> _onClickVisitSubject;
  Signal<> _onClickEditSubject;
  Signal<> _onClickLikeHistorySubject;
  Signal<int> _onClickArrowSubject;
  Signal<> _onClickSaveSubject;
  Signal<> _onClickItemListSubject;
  Signal<> _onClickClearSubject;
  Signal<> _cancelSubject;
  Signal<> _storeSubject;
  Signal<> _arrangeSubject;
};

}  // namespace ostrel
