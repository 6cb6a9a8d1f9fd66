// Another player's room, as she saved it: her page, her card, her likes, and a like of one's own,
// once a day and within the day's allowance.
#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/signal.h"
#include "room/display/base_room_ui_controller.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class CardUnit;
class RoomDisplayController;
struct RoomVisitSceneContext;
class Template;

// Holds the widgets and no data of the visit: it shows what its setters are given and passes taps
// on as signals, apart from hide and menu, which it handles itself. A new signal also needs an
// accessor and a subscription in RegisterUIEvent.
class RoomVisitUIController : public BaseRoomUIController {
  OSTREL_COMPONENT(RoomVisitUIController, BaseRoomUIController)

 public:
  // Target for the hidden state, shared by the top, bottom and right parts; the like button has
  // its own, shorter one.
  static constexpr float MOVE_DISTANCE = 110;
  static constexpr float MOVE_DURATION = 0.3f;
  static constexpr float LIKE_MOVE_DISTANCE = 65;

  // Sets the mode directly, without ChangeUiType. OnCreate calls it before the displays get this
  // controller.
  void Initialize() { SetCurrentUiType(RoomTopUiType::VIEW); }
  // The visit page knows only the view mode.
  Task<> ChangeUiType(RoomTopUiType type, bool immediate) override;
  Task<> SetCardUnit(int cardId, int selectedExceed, CancellationToken ct);
  void SetPageNameText(const std::string& pageName);
  void SetLikeCountText(int likeCount);
  void SetLikeRemainCountText(int likeRemainCount);
  void SetLikeAnimationTrigger(const std::string& trigger);

  // The signals belong to this controller; the references are for subscribing and must not outlive
  // it.
  Signal<>& OnClickBackObservable() { return _onClickBackSubject; }
  Signal<>& OnClickHelpObservable() { return _onClickHelpSubject; }
  Signal<float>& OnClickZoomInOutObservable() { return _onClickZoomInOutSubject; }
  Signal<>& OnClickVisitObservable() { return _onClickVisitSubject; }
  Signal<>& OnClickRandomVisitObservable() { return _onClickRandomVisitSubject; }
  Signal<>& OnClickLikeObservable() { return _onClickLikeSubject; }

 protected:
  Task<> ShowUiSequence(bool immediate) override;
  Task<> HideUiSequence(bool immediate) override;

 private:
  Task<> Slide(float distance, float likeDistance, bool immediate);
  void OnClickBackButton() { _onClickBackSubject.Emit(); }
  void OnClickHelpButton() { _onClickHelpSubject.Emit(); }
  void OnClickVisitButton() { _onClickVisitSubject.Emit(); }
  void OnClickRandomVisitButton() { _onClickRandomVisitSubject.Emit(); }
  void OnClickLikeButton() { _onClickLikeSubject.Emit(); }
  // The step goes unchanged to ResizeCamera, so zooming in is the negative one: two taps in and
  // one out add up to -0.5.
  void OnClickZoomInButton() { _onClickZoomInOutSubject.Emit(-0.5f); }
  void OnClickZoomOutButton() { _onClickZoomInOutSubject.Emit(0.5f); }
  Task<> OnClickHideButton();
  void OnClickMenuButton();

  Ref<Node> _uiRootTop;
  Ref<Node> _uiRootBottom;
  Ref<Node> _uiRootRight;
  Ref<CardUnit> _cardSUnit;
  Ref<BaseRichText> _pageNameText;
  Ref<BaseRichText> _likeCountText;
  Ref<Node> _likeButtonRoot;
  Ref<BaseRichText> _likeRemainCountText;
  Ref<AnimationController> _likeAnimation;
  Signal<> _onClickBackSubject;
  Signal<> _onClickHelpSubject;
  Signal<float> _onClickZoomInOutSubject;
  Signal<> _onClickVisitSubject;
  Signal<> _onClickRandomVisitSubject;
  Signal<> _onClickLikeSubject;
};

// What needs the scene context or the server is done here and not in the UI controller.
class RoomVisitPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(RoomVisitPrefabSceneController, BasePrefabSceneController)

 public:
  Task<> ShowPage(CancellationToken ct);
  // Both like updates only read the context and write to the UI, so they can be repeated whenever
  // the context changes, once OnCreate has made the UI.
  void UpdateLikeCount();
  void UpdateLikeButton();
  Task<> OnClickListButton();

 protected:
  Task<> OnCreate() override;
  void OnDestroy() override;

 private:
  void RegisterUIEvent();
  Task<> OnClickVisit();

  // Instantiated twice, once for the room on show and once for screenshots.
  AssetPtr<Template> _roomDisplayControllerPrefab;
  Ref<RoomDisplayController> _roomDisplayController;
  Ref<RoomDisplayController> _roomDisplayForScreenshot;
  AssetPtr<Template> _roomVisitUIControllerPrefab;
  Ref<RoomVisitUIController> _roomVisitUIController;
  // Set first in OnCreate; the methods read it without a check. Its roomPageInfo and userRoom may
  // be null.
  std::shared_ptr<RoomVisitSceneContext> _context;
};

}  // namespace ostrel
