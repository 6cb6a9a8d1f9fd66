/*
 * Takes a view through its life: Create waits for OnCreate, Show plays the opening that
 * `_openType` picks, and Close ends in the manager's CloseView. Close sets `_isClosing`, after
 * which further calls of Show and Close return at once.
 */
#include "shell/view/base_prefab_view_controller.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "engine/ui/panel.h"
#include "shell/view/appli_ui_view_manager.h"

namespace ostrel {
namespace {

constexpr Vec2 kFlashSize{3000, 3000};

}  // namespace

using AppliEnum::ViewOpenType;

OSTREL_REGISTER(BasePrefabViewController, safeAreaType, _openType, _enableClickSpaceClose,
                _isCloseByEsc, _imageFilterType, _imageFilterColorType, _backFadeColor,
                _backFadeAlpha, _fadeColor, _transitionTime, _transitionInitAlpha, Close);

Task<> BasePrefabViewController::Create(std::shared_ptr<BaseUIViewContext> context) {
  viewContext = std::move(context);
  co_await OnCreate();
  Show();
}

void BasePrefabViewController::Show() {
  // OnCreate may take a while, and the view can be closed in the meantime.
  if (_isClosing || IsDestroyed()) return;
  // An opening animation can end after Close has begun, and must not mark the view as open then.
  const auto markOpened = [this] { _isOpened.Set(!_isClosing); };
  switch (_openType) {
    case ViewOpenType::NONE:
      return markOpened();
    case ViewOpenType::FADE:
      return DoFade(markOpened);
    case ViewOpenType::SCALE:
      return DoScale(true, markOpened);
  }
}

void BasePrefabViewController::Close(Status status) {
  if (std::exchange(_isClosing, true) || IsDestroyed()) return;
  _isOpened.Set(false);
  // The close action gets the caller's status while the view is still there; CloseView comes after
  // it.
  const auto leave = [this, status] {
    if (_closeAction) RunGuarded([&] { _closeAction(status); });
    AppliUiViewManager::instance->CloseView(this, Status::SUCCESS_CLOSE);
  };
  // Only SCALE has a closing animation; FADE and NONE leave at once.
  if (_openType == ViewOpenType::SCALE) {
    DoScale(false, leave);
  } else {
    leave();
  }
}

void BasePrefabViewController::OnClickBlockLayer() {
  if (_enableClickSpaceClose) Close();
}

void BasePrefabViewController::DoFade(std::function<void()> finishCallback) {
  if (!_transitionImage) {
    _transitionImage = Node::Create("transitionImage", GetNode())->AddComponent<Panel>();
  }
  _fadeColor.a = _transitionInitAlpha;
  _transitionImage->GetNode().SetSize(kFlashSize);
  // The panel lies over the view and is kept after the fade, so it would otherwise go on catching
  // taps at alpha 0.
  _transitionImage->SetTakesTouches(false);
  _transitionImage->SetColor(_fadeColor);
  TweenAlpha(_transitionImage, 0, _transitionTime).OnComplete(std::move(finishCallback));
}

void BasePrefabViewController::DoScale(bool open, std::function<void()> callback) {
  if (open) GetNode().SetLocalScale(0);
  const Tween tween =
      open ? TweenScale(GetNode(), 1, OPEN_ANIMATION_DURATION).SetEase(Ease::OutBack)
           : TweenScale(GetNode(), 0, CLOSE_ANIMATION_DURATION).SetEase(Ease::InBack);
  tween.Unscaled().OnComplete(std::move(callback));
}

}  // namespace ostrel
