/*
 * Hosts one view on its own canvas and keeps the blur, the tint and the camera in step with what
 * is stacked above it. SetContent has to come first, since it stores the controller and the canvas
 * initializer that the other methods use, and then subscribes to the outside signals. Popup,
 * tooltip and current-view changes all end in SetInFront, which switches camera and blur filter
 * together.
 */
#include "shell/view/root_view.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/safe_area.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/canvas_initializer.h"
#include "shell/page/safe_area_padding.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shell/view/appli_view_controller.h"
#include "widgets/button/base_button.h"

namespace ostrel {
namespace {

constexpr float kBlurFadeTime = 0.25f;
constexpr Color kBlackTint{0, 0, 0, 0.5f};
constexpr Color kWhiteTint{1, 1, 1, 0.1f};

bool IsAnyPopupOpen() {
  return !AppliUiPopupManager::controller()->popupList.Items().empty();
}

void Fade(const Ref<Graphic>& graphic, float from, float to) {
  graphic->SetAlpha(from);
  TweenAlpha(graphic, to, kBlurFadeTime);
}

}  // namespace

using AppliEnum::ImageFilterType;

OSTREL_REGISTER(RootView, _imageFilter, _backImage, _content, _blockLayerButton, _safePadding,
                ClickBlockLayer);

void RootView::SetContent(Ref<BasePrefabViewController> view) {
  _canvasInitializer = GetComponent<CanvasInitializer>();
  const Ref<Canvas> canvas = _canvasInitializer->GetCanvas();
  // The parent's child count lifts a later view above earlier ones with the same base order: base
  // 100 with three children gives 103.
  canvas->SetSortOrder(canvas->SortOrder() + GetNode().Parent()->ChildCount());

  _viewController = std::move(view);
  SetBlurImageActive();
  const bool isBlack =
      _viewController->GetImageColorType() == AppliEnum::ImageFilterColorType::BLACK;
  // Has to be set before FadeBlurImage, which takes the tint's full alpha from it.
  _backImageDefaultColor = isBlack ? kBlackTint : kWhiteTint;
  _backImage->SetColor(_backImageDefaultColor);
  FadeBlurImage(true);
  FollowSurroundings();
}

void RootView::FollowSurroundings() {
  Timer::Watch(
      _viewController, [this] { return _viewController->GetBlurType(); },
      [this](ImageFilterType type) {
        // A covered view can skip the change, because SetInFront reads the blur type afresh when
        // the view comes back to the front.
        if (!IsTopView()) return;
        SetBlurImageActive();
        if (type == ImageFilterType::BLUR) FadeBlurImage(true);
      });
  _viewController->isOpened().Subscribe(_viewController, [this](bool isOpened) {
    // Taps outside count only while the view is fully open, and only if it allows closing that
    // way.
    _blockLayerButton->SetEnabled(isOpened && _viewController->EnableClickSpaceClose());
  });
  AppliUiPopupManager::controller()->popupList.countChanged.Subscribe(this, &Self::UpdateCamera);
  AppliTooltipManager::instance->blurNotifierObservable.Subscribe(this, [this](bool isBlurring) {
    // While a tooltip blurs the screen this view steps back; afterwards UpdateCamera decides anew,
    // as a popup or another view may be on top by then.
    if (isBlurring) return SetInFront(false);
    UpdateCamera();
  });
}

void RootView::Close(AppliEnum::ViewCallBackStatus status) {
  _viewController->Close(status);
}

void RootView::ClickBlockLayer() {
  // The layer takes taps from the start, while its view is still loading.
  if (_viewController) _viewController->OnClickBlockLayer();
}

void RootView::OnCurrentViewControllerChanged(const Ref<BasePrefabViewController>& current) {
  SetInFront(current == _viewController && !IsAnyPopupOpen());
}

void RootView::UpdateCamera() {
  const bool isInFront = IsTopView() && !IsAnyPopupOpen();
  SetInFront(isInFront);
  // Closing the last popup brings the filter back, so it fades in from zero instead of appearing
  // at once.
  if (isInFront) Fade(_imageFilter, 0, 1);
}

void RootView::UpdateViewSafeArea() {
  ApplySafeAreaType(*_safePadding, _viewController->safeAreaType);
}

void RootView::SetBlurImageActive() {
  _imageFilter->SetActive(_viewController->GetBlurType() == ImageFilterType::BLUR);
}

void RootView::FadeBlurImage(bool isIn) {
  const float from = isIn ? 0 : 1;
  const float to = 1 - from;
  Fade(_imageFilter, from, to);
  // The tint runs to its own alpha, not to 1: fading in takes black from 0 to 0.5 and white from 0
  // to 0.1.
  Fade(_backImage, from * _backImageDefaultColor.a, to * _backImageDefaultColor.a);
}

bool RootView::IsTopView() const {
  return AppliUiViewManager::instance->GetController()->currentView() == _viewController;
}

void RootView::SetInFront(bool isInFront) {
  using enum CanvasInitializer::CameraType;
  _canvasInitializer->SetCamera(isInFront ? GLOBAL : MAIN);
  if (isInFront) {
    SetBlurImageActive();
  } else {
    // Off whatever the blur type; the tint stays as it is.
    _imageFilter->SetActive(false);
  }
}

}  // namespace ostrel
