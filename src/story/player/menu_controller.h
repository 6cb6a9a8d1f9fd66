// The fold-out menu of a story: favourite, skip, auto, log and hiding the interface.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseButton;
class Image;
class Sprite;
struct StoryPlaySceneContext;

class MenuController : public Component {
  OSTREL_COMPONENT(MenuController, Component)

 public:
  struct InitData {
    // Must be set: Initialize reads it without a check, and OnClickFavorite reads it again later.
    std::shared_ptr<StoryPlaySceneContext> context;
    std::function<void()> onSkipSelected;
    std::function<void()> onClickAuto;
    std::function<void()> onClickLog;
    std::function<void()> onClickUIHide;
  };

  void Initialize(InitData initData);
  void UpdateButtonFavorite();
  // OnClickAuto only passes the tap on, so the icon changes when the owner calls this with the new
  // state.
  void UpdateAutoButton(bool isAutoOn);
  void Show();
  // Moves the menu out of sight but leaves its node active; Show moves it back.
  void Hide();
  bool IsOpen() const { return _isOpen; }
  bool IsFavorite() const { return _isFavorite; }

  void OnClickOpenClose();
  Task<> OnClickSkip();
  void OnClickAuto();
  void OnClickLog();
  void OnClickUIHide();
  Task<> OnClickFavorite();

 private:
  void OnSkipConfirmed();
  void SetFavorite(bool isFavorite);

  Ref<AnimationController> _animCtrl;
  Ref<Node> _favoriteOn;
  Ref<Node> _favoriteOff;
  Ref<BaseButton> _buttonAuto;
  Ref<Image> _autoIconImage;
  AssetPtr<Sprite> _autoOnSprite;
  AssetPtr<Sprite> _autoOffSprite;
  InitData _initData;
  // Changes at the tap, before the server answers, and is put back if the request is not accepted.
  bool _isFavorite = false;
  bool _isFavoriteSending = false;
  // Changes when the open or close animation ends, not when it starts.
  bool _isOpen = false;
};

}  // namespace ostrel
