/*
 * Runs the player's room page by joining three things: the stored pages, the controls and the
 * display that draws the room. Presses arrive as signals from the controls, and the handlers here
 * change the display, open a popup or post a request. The current page index decides which stored
 * page is shown and which one a save goes to, so it is set before either. Edits live in the main
 * display until a save sends its layout, and its edited flag decides whether leaving asks first. A
 * second display serves the pictures in the popups.
 */
#include "room/top/room_top_prefab_scene_controller.h"

#include <utility>

#include "data/api/appli_request.h"
#include "data/api/requests/room_requests.h"
#include "data/common/appli_enum/rooms.h"
#include "data/rules/reward_util.h"
#include "data/stores/room_stores.h"
#include "data/stores/server_obverver.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "room/display/room_display_controller.h"
#include "room/list/room_visit_list_popup.h"
#include "room/room_schedulers.h"
#include "room/top/room_top_like_history_popup.h"
#include "room/top/room_top_page_popups.h"
#include "room/top/room_top_save_confirm_popup.h"
#include "room/top/room_top_ui_controller.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {
namespace {

using UiType = BaseRoomUIController::RoomTopUiType;
using AppliEnum::InteriorType;

// The screenshot display lies this far below the room, out of every camera's sight but its own.
constexpr Vec3 kScreenshotPlace{0, -100, 0};

// Takes the map by value and gives it back, so callers move their map in and assign the result. A
// key not seen before starts from zero: {5: 1} with key 5 becomes {5: 2}, and then with key 7 {5:
// 2, 7: 1}.
std::map<int, int> Counted(std::map<int, int> counts, int key) {
  ++counts[key];
  return counts;
}

}  // namespace

OSTREL_REGISTER(RoomTopPrefabSceneController, _roomDisplayControllerPrefab,
                _roomTopUIControllerPrefab);

// The controls are created first because both displays are initialized with them. The button
// signals are connected before the first page is loaded, so presses are heard while it loads.
Task<> RoomTopPrefabSceneController::OnCreate() {
  _roomTopUIController = _roomTopUIControllerPrefab->Instantiate<RoomTopUIController>(&GetNode());
  _roomTopUIController->Initialize();
  _roomDisplayController = _roomDisplayControllerPrefab->Instantiate<RoomDisplayController>();
  KeepWithPage(_roomDisplayController->GetNode());
  _roomDisplayController->Initialize(_roomTopUIController, false);
  // Made from the same prefab as the main display but initialized with true as its second
  // argument. The page list, the visit list and the like history all borrow this one, so the room
  // on screen is not disturbed by their pictures.
  _roomDisplayControllerForScreenshot =
      _roomDisplayControllerPrefab->Instantiate<RoomDisplayController>();
  KeepWithPage(_roomDisplayControllerForScreenshot->GetNode());
  _roomDisplayControllerForScreenshot->GetNode().SetLocalPosition(kScreenshotPlace);
  _roomDisplayControllerForScreenshot->Initialize(_roomTopUIController, true);
  RegisterUIEvent();

  const auto pages = ServerData::userRoomPage->All();
  // Starts with the first stored page. With an empty store the index keeps its initial 1, and
  // ShowCurrentPage returns without drawing.
  if (!pages.empty()) _currentPageIndex = pages.front()->pageIndex;
  co_await ShowCurrentPage(DestroyToken());
  // ShowCurrentPage returns before it reaches the like count when the page is not in the store, so
  // the count is set here on its own as well.
  if (const auto room = ServerData::userRoom->GetSelfUserRoomModel()) {
    _roomTopUIController->SetLikeCountText(room->receiveLikeCount);
  }
  // Connected only after the first page has been awaited, so a store update during that load does
  // not start a second one.
  ServerObverver::UserRoomPage::UpdateSubject.Subscribe(
      this, &RoomTopPrefabSceneController::OnRoomPagesStored);
  TellFurnishings();
}

// The goods and coins of a new room come with the room itself, so the player learns of them here,
// once: a page rebuilt from the history finds the list emptied.
void RoomTopPrefabSceneController::TellFurnishings() {
  const auto context = GetSceneContext<RoomTopSceneContext>();
  // A scene opened without this context, or with nothing to tell, shows no popup.
  if (!context || context->furnishings.empty()) return;
  // A reward list names a good by its kind alone; here each is named by its own name, so that the
  // player knows which wall, shelf and goods the room came with.
  std::vector<RewardListRow> rows;
  // std::exchange leaves an empty list in the context before the first row is built. The old list
  // is a temporary that the range-for keeps alive until the loop ends.
  for (const auto& reward : std::exchange(context->furnishings, {})) {
    const auto type = static_cast<RewardType>(reward->type);
    rows.push_back(
        {.type = type,
         .masterId = reward->masterId,
         .number = reward->number,
         .eventId = reward->eventId,
         .relationId = reward->relationId,
         .packageName = RewardUtil::GetItemNameAndDescription(type, reward->masterId).first});
  }
  AppliUiPopupManager::ShowRewardListPopup(
      {.title = "ルームへようこそ",
       .description = "ルームを飾るインテリアとルームコインが届きました",
       .extraRewards = std::move(rows)});
}

// Redraws only when the stored rows include the page on screen; changes to other pages are picked
// up when the player turns to them. The first match is enough, since ShowCurrentPage reads the
// page from the store again and not from these rows. The load is started here without being
// awaited.
void RoomTopPrefabSceneController::OnRoomPagesStored(
    const Rows<RoomInfoUtil::RoomPageInfo>& pages) {
  for (const auto& page : pages) {
    if (page->pageIndex == _currentPageIndex) {
      ShowCurrentPage(DestroyToken());
      return;
    }
  }
}

// Connects the control signals to the handlers, with this object as the subscriber. It needs the
// controls to exist, so OnCreate calls it after creating them. A new button needs its signal
// connected here, or its press does nothing on the page.
void RoomTopPrefabSceneController::RegisterUIEvent() {
  auto& ui = *_roomTopUIController;
  ui.OnClickBackObservable().Subscribe(this, [this] { OnClickBack(); });
  ui.OnClickHelpObservable().Subscribe(this, [this] { OnClickHelp(); });
  // The step is a signed amount from the buttons: -0.5 for zooming in and 0.5 for zooming out.
  ui.OnClickZoomInOutObservable().Subscribe(
      this, [this](float step) { _roomDisplayController->ResizeCamera(step); });
  ui.OnClickPageNameEditObservable().Subscribe(this, [this] { OnClickPageNameEditButton(); });
  ui.OnClickIsPublicObservable().Subscribe(this, [this] { OnClickIsPublicButton(); });
  ui.OnClickChangeObservable().Subscribe(this, [this] { OnClickChangeButton(); });
  ui.OnClickVisitObservable().Subscribe(this, [this] { OnClickVisitButton(); });
  ui.OnClickEditObservable().Subscribe(this, [this] { OnClickEditButton(); });
  ui.OnClickLikeHistoryObservable().Subscribe(this, [this] { OnClickLikeHistoryButton(); });
  // The step is 1 for the next page and -1 for the previous one.
  ui.OnClickArrowObservable().Subscribe(
      this, [this](int step) { OnClickArrowButton(step, DestroyToken()); });
  ui.OnClickSaveObservable().Subscribe(this, [this] { OnClickSaveButton(); });
  ui.OnClickItemListObservable().Subscribe(this, [this] { OnClickItemListButton(); });
  ui.OnClickClearObservable().Subscribe(this, [this] { OnClickClearButton(); });
  ui.CancelObservable().Subscribe(this, [this] { OnClickCancelButton(); });
  ui.StoreObservable().Subscribe(this, [this] { OnClickStoreButton(); });
  ui.ArrangeObservable().Subscribe(this, [this] { OnClickArrangeButton(); });
}

// Draws everything from the stores, so whatever the display held unsaved gives way to the stored
// formation. The texts and the switch are set before the wait, so they change at once while the
// formation is still loading. If the page is not stored, the screen is left as it was.
Task<> RoomTopPrefabSceneController::ShowCurrentPage(CancellationToken ct) {
  const auto page = ServerData::userRoomPage->GetByPageIndex(_currentPageIndex);
  if (!page) co_return;
  _roomTopUIController->SetPageNameText(page->name);
  if (const auto room = ServerData::userRoom->GetSelfUserRoomModel()) {
    _roomTopUIController->SetLikeCountText(room->receiveLikeCount);
  }
  _roomTopUIController->SetIsPublicButtonState(page->status == AppliEnum::RoomPageStatus::PUBLIC);
  co_await _roomDisplayController->LoadFormation(page->formationInfo, ct);
}

Task<> RoomTopPrefabSceneController::OnClickEditButton() {
  co_await _roomTopUIController->ChangeUiType(UiType::EDIT, false);
}

// Only the edit asks about its changes, and the player stays in the room. The view and the move
// leave for the page before at once.
Task<> RoomTopPrefabSceneController::OnClickBack() {
  if (_roomTopUIController->CurrentUiType() == UiType::EDIT) {
    co_await ConfirmSave(
        [this] { return _roomTopUIController->ChangeUiType(UiType::VIEW, false); });
    co_return;
  }
  co_await BasePrefabSceneController::OnClickBack();
}

// Sends the layout as the main display holds it now, under the current page index. The index must
// therefore still belong to the page that is displayed when this is called.
Task<bool> RoomTopPrefabSceneController::SaveFormation() {
  co_return co_await PostRequestOk<RoomHomeSaveFormationsRequest>(
      {.pageIndex = _currentPageIndex, .formations = _roomDisplayController->GetFormationJson()});
}

// A save that fails ends the chain: afterAction is not run, so a player who was leaving the edit
// stays in it with the changes still on the display.
Task<> RoomTopPrefabSceneController::SaveThen(std::function<Task<>()> afterAction) {
  if (!co_await SaveFormation()) co_return;
  ShowToast("ルームを保存しました");
  co_await afterAction();
}

// Dropping the changes means loading the stored formation over them. The action waits for that
// load, so the view mode does not return while the old layout is still being put back.
Task<> RoomTopPrefabSceneController::ReloadThen(std::function<Task<>()> afterAction) {
  co_await ShowCurrentPage(DestroyToken());
  co_await afterAction();
}

Task<> RoomTopPrefabSceneController::OnPageChosen(int pageIndex) {
  // Set before the call, because ShowCurrentPage takes its page from this index alone.
  _currentPageIndex = pageIndex;
  co_await ShowCurrentPage(DestroyToken());
}

// Another wall or shelf is shown at once, and reaches the server with the next save.
Task<> RoomTopPrefabSceneController::OnSelectBg(int roomBgId) {
  // Marked before the sprite is awaited, so going back while the picture is still loading already
  // asks about the change. OnSelectDisplay keeps the same order.
  _roomDisplayController->SetIsEdited(true);
  co_await _roomDisplayController->SetBgSprite(roomBgId);
}

Task<> RoomTopPrefabSceneController::OnSelectDisplay(int roomDisplayId) {
  _roomDisplayController->SetIsEdited(true);
  co_await _roomDisplayController->SetDisplaySprite(roomDisplayId);
}

// Runs afterAction at once when nothing was edited; otherwise the popup's answer decides when it
// runs. This task ends once the popup is set up, not when the player has answered. Saving leads to
// SaveThen, refusing to ReloadThen, and cancelling calls neither, so the player stays in the edit.
Task<> RoomTopPrefabSceneController::ConfirmSave(std::function<Task<>()> afterAction) {
  if (!_roomDisplayController->IsEdited()) {
    co_await afterAction();
    co_return;
  }
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomTopSaveConfirmPopup>(RoomTopSaveConfirmPopup::kPrefab);
  if (!popup) co_return;
  // The callbacks hold their own copies of afterAction, because the parameter is gone by the time
  // a button is pressed. SaveThen and ReloadThen take it by value for the same reason: they go on
  // after the popup has closed.
  popup->SetData({.onClickSave = [this, afterAction] { SaveThen(afterAction); },
                  .onClickNotSave = [this, afterAction] { ReloadThen(afterAction); }});
}

// A save that the server turned away keeps the page in EDIT with its changes, which the player
// can save again: in VIEW they would look saved, and leaving would lose them without a word.
Task<> RoomTopPrefabSceneController::OnClickSaveButton() {
  if (!co_await SaveFormation()) co_return;
  ShowToast("ルームを保存しました");
  co_await _roomTopUIController->ChangeUiType(UiType::VIEW, false);
}

// Publishing goes one way: a public page cannot be made private again from here. A tap on such a
// page sends no request; it shows the tooltip and then sets the switch back to on.
Task<> RoomTopPrefabSceneController::OnClickIsPublicButton() {
  const auto page = ServerData::userRoomPage->GetByPageIndex(_currentPageIndex);
  if (!page) co_return;
  if (page->status == AppliEnum::RoomPageStatus::PUBLIC) {
    co_await AppliTooltipManager::instance->ShowPopTooltip("ルームを非公開にすることはできません");
    _roomTopUIController->SetIsPublicButtonState(true);
    co_return;
  }
  // The switch turned at the tap; a request that ends without making the page public turns it back.
  if (!co_await PostRequest<RoomHomeSavePublicRequest>({.pageIndex = _currentPageIndex})) {
    _roomTopUIController->SetIsPublicButtonState(false);
  }
}

// Steps through the pages in a ring. With three pages, a step of 1 from page 3 gives 4, which
// reaches count + 1 and wraps to 1; a step of -1 from page 1 gives 0 and wraps to 3. This relies
// on page indexes running from 1 to the number of pages without gaps, since the count stands for
// the last index.
Task<> RoomTopPrefabSceneController::OnClickArrowButton(int step, CancellationToken ct) {
  const int count = static_cast<int>(ServerData::userRoomPage->All().size());
  _currentPageIndex += step;
  if (_currentPageIndex >= count + 1) {
    _currentPageIndex = MIN_PAGE_INDEX;
  } else if (_currentPageIndex <= 0) {
    _currentPageIndex = count;
  }
  co_await ShowCurrentPage(ct);
}

Task<> RoomTopPrefabSceneController::OnClickChangeButton() {
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomTopPageChangePopup>(RoomTopPageChangePopup::kPrefab);
  if (!popup) co_return;
  popup->SetData({.currentPageIndex = _currentPageIndex,
                  .roomDisplayControllerForScreenshot = _roomDisplayControllerForScreenshot,
                  .onClickUnit = Bind(this, &Self::OnPageChosen)});
}

// Takes the index and the name from the page shown, so the popup renames that page. If the page is
// not stored, no popup opens.
Task<> RoomTopPrefabSceneController::OnClickPageNameEditButton() {
  const auto page = ServerData::userRoomPage->GetByPageIndex(_currentPageIndex);
  if (!page) co_return;
  const auto popup = co_await AppliUiPopupManager::Show<RoomTopPageNameEditPopup>(
      RoomTopPageNameEditPopup::kPrefab);
  if (popup) popup->SetData({.pageIndex = _currentPageIndex, .name = page->name});
}

Task<> RoomTopPrefabSceneController::OnClickVisitButton() {
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomVisitListPopup>(RoomVisitListPopup::kPrefab);
  if (popup)
    popup->SetData({.roomDisplayControllerForScreenshot = _roomDisplayControllerForScreenshot});
}

Task<> RoomTopPrefabSceneController::OnClickLikeHistoryButton() {
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomTopLikeHistoryPopup>(RoomTopLikeHistoryPopup::kPrefab);
  if (popup)
    popup->SetData({.roomDisplayControllerForScreenshot = _roomDisplayControllerForScreenshot});
}

// Counts how many of each good and card are placed across all pages, for the list to show beside
// what the player has. The current page is counted from the display, since it may hold unsaved
// edits, and the others from the store. With good 7 twice on the display and once on another
// stored page, the map gets {7: 3}.
Task<> RoomTopPrefabSceneController::OnClickItemListButton() {
  std::map<int, int> roomItems;
  std::map<int, int> bromides;
  for (const auto& page : ServerData::userRoomPage->All()) {
    if (page->pageIndex == _currentPageIndex) {
      for (const auto& interior : _roomDisplayController->GetCurrentInteriorDataList()) {
        if (interior->type == InteriorType::ROOMITEM)
          roomItems = Counted(std::move(roomItems), interior->masterId);
        if (interior->type == InteriorType::BROMIDE)
          bromides = Counted(std::move(bromides), interior->masterId);
      }
      // Skips the stored formation of the current page; adding it too would count goods that were
      // already counted from the display.
      continue;
    }
    for (const auto& item : page->formationInfo.roomItems)
      roomItems = Counted(std::move(roomItems), item.roomItemId);
    for (const auto& bromide : page->formationInfo.bromides)
      bromides = Counted(std::move(bromides), bromide.cardId);
  }
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomTopItemListPopup>(RoomTopItemListPopup::kPrefab);
  if (!popup) co_return;
  // Remembered because the card callback passes no list, while the one for goods does.
  // PlaceFromList needs the list in both cases to close it.
  _openItemList = popup;
  popup->SetData({
      .initCategory = _itemListInitCategory,
      .initItemTypeId = _itemListInitItemTypeId,
      .filterInfo = _itemListFilterInfo,
      .currentRoomItemMap = std::move(roomItems),
      .currentBromideMap = std::move(bromides),
      .selectBgAction = Bind(this, &Self::OnSelectBg),
      .selectDisplayAction = Bind(this, &Self::OnSelectDisplay),
      // The list can outlive the page (a change of page while it is open), so each of its
      // callbacks does nothing once the page is gone.
      .selectBromideAction = Bind(this,
                                  [this](int cardId, int exceed) {
                                    // The member is read when a card is chosen, not when the
                                    // callbacks are set up.
                                    PlaceFromList(InteriorType::BROMIDE, cardId, exceed,
                                                  _openItemList);
                                  }),
      .selectRoomItemAction = Bind(this,
                                   [this](int roomItemId, Ref<RoomTopItemListPopup> list) {
                                     // A good has no exceed value in its callback, so 0 is passed.
                                     PlaceFromList(InteriorType::ROOMITEM, roomItemId, 0, list);
                                   }),
      .closeAction = Bind(this,
                          [this](RoomTopItemListPopup::Category category, int itemTypeId,
                                 std::optional<FilterInfo> filterInfo) {
                            // Kept in this controller and handed to the next list as its initial
                            // state, so the list opens again at the category, item type and filter
                            // it was left with.
                            _itemListInitCategory = category;
                            _itemListInitItemTypeId = itemTypeId;
                            _itemListFilterInfo = std::move(filterInfo);
                          }),
  });
}

// Adds the chosen interior to the display and switches to moving it. If the display does not
// accept it, a tooltip appears and the list stays open with the mode unchanged. On success both
// the controls and the touch input have to change: the first shows the buttons that end the move,
// the second makes touches act on the interior.
Task<> RoomTopPrefabSceneController::PlaceFromList(InteriorType type, int masterId, int exceed,
                                                   Ref<RoomTopItemListPopup> popup) {
  if (!_roomDisplayController->TryAddInterior(type, masterId, exceed, true)) {
    co_await AppliTooltipManager::instance->ShowPopTooltip("これ以上配置できません");
    co_return;
  }
  // Changed without the slide, as the list is still open at this point and closes last.
  _roomTopUIController->ChangeUiType(UiType::MOVE, true);
  _roomDisplayController->ChangeTouchUIInputMode(RoomDisplayTouchUI::InputMode::MOVE_INTERIOR);
  if (popup) popup->Close(true);
}

// Gives up the move and goes back to EDIT. Unlike the store button, it does not mark the room as
// edited here.
void RoomTopPrefabSceneController::OnClickCancelButton() {
  _roomDisplayController->CancelMoveTargetInterior();
  _roomTopUIController->ChangeUiType(UiType::EDIT, false);
}

void RoomTopPrefabSceneController::OnClickStoreButton() {
  _roomDisplayController->RemoveMoveTargetInterior();
  // Taking an interior out changes the layout, so the flag is set for ConfirmSave to ask about it.
  _roomDisplayController->SetIsEdited(true);
  _roomTopUIController->ChangeUiType(UiType::EDIT, false);
}

// Settles the held interior before the controls return to EDIT, where the save button sends the
// layout with it in its place.
void RoomTopPrefabSceneController::OnClickArrangeButton() {
  _roomDisplayController->ConfirmMoveTargetInterior();
  _roomTopUIController->ChangeUiType(UiType::EDIT, false);
}

// Clears the display only from the confirmation callback, and posts nothing. The stored page stays
// as it was until the next save, so leaving the edit without saving brings the goods back through
// ReloadThen.
Task<> RoomTopPrefabSceneController::OnClickClearButton() {
  co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      "確認", "インテリアを一括で収納します。\nよろしいですか？", true, true, "キャンセル", "OK",
      {}, [this] {
        _roomDisplayController->ClearFormation();
        _roomDisplayController->SetIsEdited(true);
      });
}

void RoomTopPrefabSceneController::OnDestroy() {
  BasePrefabSceneController::OnDestroy();
  // The controls may be null if the page ends before OnCreate has made them. Their node is
  // destroyed here explicitly, while the displays were handed to KeepWithPage when they were
  // created.
  if (_roomTopUIController) _roomTopUIController->GetNode().Destroy();
}

}  // namespace ostrel
