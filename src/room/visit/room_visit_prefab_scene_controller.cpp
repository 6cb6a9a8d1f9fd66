/*
 * Builds the page of a visited room and drives it. Taps enter the UI controller, and most leave it
 * as signals for the scene controller, which works on the shared scene context and writes results
 * back through the UI's setters. OnCreate has to make the UI first, because both room displays are
 * initialized with it. One display shows the visited room, the other is lent to the visit list for
 * screenshots. A like changes the context only after the server's answer holds the target player's
 * room.
 */
#include "room/visit/room_visit_prefab_scene_controller.h"

#include <algorithm>

#include "data/master/message_tables.h"
#include "engine/anim/node_tweens.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/text/format.h"
#include "room/display/room_display_controller.h"
#include "room/list/room_visit_list_popup.h"
#include "room/room_schedulers.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr Vec3 kScreenshotPlace{0, -100, 0};
constexpr int kNoLikesLeftMessage = 3200;

}  // namespace

OSTREL_REGISTER(RoomVisitUIController, _uiRootTop, _uiRootBottom, _uiRootRight, _cardSUnit,
                _pageNameText, _likeCountText, _likeButtonRoot, _likeRemainCountText,
                _likeAnimation, OnClickBackButton, OnClickHelpButton, OnClickVisitButton,
                OnClickRandomVisitButton, OnClickLikeButton, OnClickZoomInButton,
                OnClickZoomOutButton, OnClickHideButton, OnClickMenuButton);
OSTREL_REGISTER(RoomVisitPrefabSceneController, _roomDisplayControllerPrefab,
                _roomVisitUIControllerPrefab);

// Both arguments are ignored: a request for another mode also ends in VIEW, with no animation.
Task<> RoomVisitUIController::ChangeUiType(RoomTopUiType, bool) {
  SetCurrentUiType(RoomTopUiType::VIEW);
  return {};
}

// The distances are targets and not steps, so 0 brings every part home and hiding twice moves
// nothing further. Hiding sends the top to y 110, the bottom to y -110, the right side to x 110
// and the like button to y -65.
Task<> RoomVisitUIController::Slide(float distance, float likeDistance, bool immediate) {
  Sequence sequence(this);
  sequence.Join(TweenAnchoredY(_uiRootTop, distance, MOVE_DURATION))
      .Join(TweenAnchoredY(_uiRootBottom, -distance, MOVE_DURATION))
      .Join(TweenAnchoredX(_uiRootRight, distance, MOVE_DURATION))
      .Join(TweenAnchoredY(_likeButtonRoot, -likeDistance, MOVE_DURATION));
  if (immediate) sequence.Complete();
  co_await sequence.Wait(DestroyToken());
}

Task<> RoomVisitUIController::ShowUiSequence(bool immediate) {
  return Slide(0, 0, immediate);
}

Task<> RoomVisitUIController::HideUiSequence(bool immediate) {
  return Slide(MOVE_DISTANCE, LIKE_MOVE_DISTANCE, immediate);
}

Task<> RoomVisitUIController::OnClickHideButton() {
  co_await HideUi(false);
}

void RoomVisitUIController::OnClickMenuButton() {
  Destination::Menu();
}

Task<> RoomVisitUIController::SetCardUnit(int cardId, int selectedExceed, CancellationToken) {
  // Makes a model just for showing: exceed and selectedExceed get the same value, so the card
  // appears at the level passed in.
  auto card = std::make_shared<UserCardModel>();
  card->cardId = cardId;
  card->exceed = selectedExceed;
  card->selectedExceed = selectedExceed;
  co_await _cardSUnit->SetData({.userCardModel = card});
}

void RoomVisitUIController::SetPageNameText(const std::string& pageName) {
  _pageNameText->SetText(pageName);
}

void RoomVisitUIController::SetLikeCountText(int likeCount) {
  _likeCountText->SetText(likeCount);
}

void RoomVisitUIController::SetLikeRemainCountText(int likeRemainCount) {
  // For 3 this gives 残り3回, with only 3回 coloured.
  _likeRemainCountText->SetText("残り<color=#ff259b>" + std::to_string(likeRemainCount) +
                                "回</color>");
}

void RoomVisitUIController::SetLikeAnimationTrigger(const std::string& trigger) {
  _likeAnimation->AnimationStart(trigger, {});
}

Task<> RoomVisitPrefabSceneController::OnCreate() {
  _context = GetSceneContext<RoomVisitSceneContext>();
  _roomVisitUIController =
      _roomVisitUIControllerPrefab->Instantiate<RoomVisitUIController>(&GetNode());
  _roomVisitUIController->Initialize();
  _roomDisplayController = _roomDisplayControllerPrefab->Instantiate<RoomDisplayController>();
  // Both displays are instantiated without this node, unlike the UI, so they are tied to the page
  // separately.
  KeepWithPage(_roomDisplayController->GetNode());
  _roomDisplayController->Initialize(_roomVisitUIController, false);
  _roomDisplayForScreenshot = _roomDisplayControllerPrefab->Instantiate<RoomDisplayController>();
  KeepWithPage(_roomDisplayForScreenshot->GetNode());
  _roomDisplayForScreenshot->GetNode().SetLocalPosition(kScreenshotPlace);
  _roomDisplayForScreenshot->Initialize(_roomVisitUIController, true);
  // Subscribing before the wait for ShowPage lets the buttons answer while the room still loads.
  // The like texts follow only when that load is done.
  RegisterUIEvent();
  co_await ShowPage(DestroyToken());
  UpdateLikeCount();
  UpdateLikeButton();
}

void RoomVisitPrefabSceneController::RegisterUIEvent() {
  auto& ui = *_roomVisitUIController;
  ui.OnClickBackObservable().Subscribe(this, [this] { OnClickBack(); });
  ui.OnClickHelpObservable().Subscribe(this, [this] { OnClickHelp(); });
  ui.OnClickZoomInOutObservable().Subscribe(
      this, [this](float step) { _roomDisplayController->ResizeCamera(step); });
  ui.OnClickVisitObservable().Subscribe(this, [this] { OnClickVisit(); });
  ui.OnClickRandomVisitObservable().Subscribe(this, [] { OpenRandomRoomVisit(); });
  ui.OnClickLikeObservable().Subscribe(this, [this] { OnClickListButton(); });
}

Task<> RoomVisitPrefabSceneController::OnClickVisit() {
  const auto popup =
      co_await AppliUiPopupManager::Show<RoomVisitListPopup>(RoomVisitListPopup::kPrefab);
  if (popup) popup->SetData({.roomDisplayControllerForScreenshot = _roomDisplayForScreenshot});
}

Task<> RoomVisitPrefabSceneController::ShowPage(CancellationToken ct) {
  // Without page data the name, the card and the room all stay as they were created. Otherwise the
  // name shows at once, and the card and the room load side by side.
  if (!_context->roomPageInfo) co_return;
  _roomVisitUIController->SetPageNameText(_context->roomPageInfo->name);
  co_await WhenAll(
      _roomVisitUIController->SetCardUnit(_context->profileCardInfo.first,
                                          _context->profileCardInfo.second, ct),
      _roomDisplayController->LoadFormation(_context->roomPageInfo->formationInfo, ct));
}

void RoomVisitPrefabSceneController::UpdateLikeCount() {
  _roomVisitUIController->SetLikeCountText(_context->userRoom ? _context->userRoom->receiveLikeCount
                                                              : 0);
}

void RoomVisitPrefabSceneController::UpdateLikeButton() {
  _roomVisitUIController->SetLikeRemainCountText(_context->dailyRemainLikeCount);
  _roomVisitUIController->SetLikeAnimationTrigger(_context->isLikedToday ? "on" : "off");
}

// Subscribed to the like signal. A second like on the same day is ignored silently, while a used
// up allowance gets a tooltip, so the order of the two checks decides what happens when both
// apply.
Task<> RoomVisitPrefabSceneController::OnClickListButton() {
  if (_context->isLikedToday) co_return;
  if (_context->dailyRemainLikeCount < 1) {
    co_await AppliTooltipManager::instance->ShowPopTooltip(
        MessageClientMasterAccessor::GetMessage(kNoLikesLeftMessage));
    co_return;
  }
  _roomVisitUIController->SetLikeAnimationTrigger("start");
  // However the like ends without a room, the button shows again what the page knew.
  Rollback showKnown(Bind(this, [this] { UpdateLikeButton(); }));
  const auto request = RoomVisitLikeRequest::CreateRoomVisitRequest(_context->targetPlayerId,
                                                                    _context->roomVisitRoute);
  const auto answer = co_await request->Post();
  Row<UserRoomModel> room;
  // The answer may hold several rooms; the first one of the target player is taken. A failed
  // request, a null answer or no such room leaves room null.
  if (request->ok && answer) {
    for (const auto& model : answer->user_room) {
      if (model->playerId == _context->targetPlayerId) {
        room = model;
        break;
      }
    }
  }
  // A refusal that the server answers with a feature code keeps what the page knew.
  if (!room) co_return;
  // Without Keep the rollback would play the button's state once more when this coroutine ends,
  // after the reward popup.
  showKnown.Keep();
  _context->isLikedToday = answer->is_liked_today;
  _context->dailyRemainLikeCount = answer->daily_remain_like_count;
  _context->userRoom = room;
  UpdateLikeCount();
  UpdateLikeButton();
  // Comes last, so the count and the button are already right behind the popup.
  if (!answer->reward.empty()) {
    co_await AppliUiPopupManager::ShowRewardListPopup({.rewards = answer->reward});
  }
}

void RoomVisitPrefabSceneController::OnDestroy() {
  BasePrefabSceneController::OnDestroy();
  // Null when the page goes away before OnCreate made the UI. The displays are not destroyed here,
  // since they were handed to KeepWithPage.
  if (_roomVisitUIController) _roomVisitUIController->GetNode().Destroy();
}

}  // namespace ostrel
