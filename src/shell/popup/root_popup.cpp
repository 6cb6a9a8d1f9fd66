/*
 * Runs the life of a popup's window, from its hidden start to its removal from the popup list.
 * SetContent and Init must come before the window takes part in the order of popups, since
 * ShowOnTop uses both _popup and _canvasInitializer. Open then fades and scales it in. Clicks run
 * the stored callbacks and may lead to CloseWindow, which sets _isClosing, plays the animation and
 * ends in Finish. That flag is what stops later clicks, closes and openings.
 */
#include "shell/popup/root_popup.h"

#include "engine/anim/node_tweens.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/panel.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/page/canvas_initializer.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/base_popup.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RootPopup, _sizeS, _sizeM, _sizeL, _contentTopDefault, _contentBottomDefault,
                _contentBottomNonFooter, _rootCanvasGroup, _imageFilter, _body, _bg, _bgImageS,
                _bgImageM, _bgImageL, _header, _title, _closeIcon, _content, _footer,
                _negativeButtonParent, _nagativeButton, _positiveButtonParent, _positiveButton,
                OnClickPositive, OnClickPositiveDisabled, OnClickNegative, OnClickClose,
                OnClickSpaceClose, OnClickCloseIcon);

void RootPopup::SetContent(const Ref<BasePopup>& popup) {
  _popup = popup;
  // The popup's node moves under the content panel, so it scales with the body and goes when the
  // window is destroyed.
  popup->GetNode().SetParent(_content->GetNode());
  _imageFilter->SetActive(popup->GetBlurType() == AppliEnum::ImageFilterType::BLUR);
}

void RootPopup::Init(bool isErrorPopup) {
  constexpr int kErrorOrder = 200;
  _canvasInitializer = GetComponent<CanvasInitializer>();
  const auto canvas = GetComponent<Canvas>();
  // Adding the child count puts later windows above earlier ones, so the node must already have
  // its parent. With an order of 10 and 3 children the result is 13, or 213 for an error popup,
  // which lifts it over ordinary ones.
  canvas->SetSortOrder(canvas->SortOrder() + GetNode().Parent()->ChildCount() +
                       (isErrorPopup ? kErrorOrder : 0));
  _body->SetLocalScale(0);
  _rootCanvasGroup->SetAlpha(0);
  // The unseen window already keeps taps from the page, but a stray one must not close it.
  _rootCanvasGroup->SetInteractable(false);
  AppliTooltipManager::instance->blurNotifierObservable.Subscribe(this, &RootPopup::OnTooltipBlur);
}

void RootPopup::Open() {
  if (_isClosing) return;
  _rootCanvasGroup->SetAlpha(0);
  _rootCanvasGroup->SetInteractable(true);
  RunGuarded(_callBack.onPreOpen);
  Sequence(this)
      .Append(TweenScale(_body, 1, OPEN_ANIMATION_DURATION).SetEase(Ease::OutBack))
      .Join(TweenAlpha(_rootCanvasGroup, 1, OPEN_ANIMATION_DURATION).SetEase(Ease::OutQuint))
      .Unscaled()
      .OnComplete(_callBack.onOpen);
}

void RootPopup::CloseWindow(bool isPositive) {
  if (IsDestroyed() || _isClosing) return;
  // Set before the animation starts: a second request during it would otherwise run Finish twice
  // and report two results.
  _isClosing = true;
  _rootCanvasGroup->SetInteractable(false);
  PlayCloseWindowAnim(
      [this, isPositive] { Finish(isPositive ? CloseType::POSITIVE : CloseType::CANCEL); });
}

bool RootPopup::IsAtRest() const {
  // Init sets the scale to 0 and Open brings it to 1. OutBack overshoots on the way, so a test for
  // 1 or more would already pass while the window is still moving.
  return !_isClosing && _body->LocalScale().x == 1;
}

// Leaves _isClosing alone. After a direct call Open can show the window again, whereas after
// CloseWindow it returns at once.
void RootPopup::PlayCloseWindowAnim(std::function<void()> callback) {
  Sequence(this)
      .Append(TweenScale(_body, 0, CLOSE_ANIMATION_DURATION).SetEase(Ease::InBack))
      .Join(TweenAlpha(_rootCanvasGroup, 0, CLOSE_ANIMATION_DURATION).SetEase(Ease::InQuint))
      .Unscaled()
      .OnComplete(std::move(callback));
}

Task<> RootPopup::Finish(CloseType closeType) {
  // The close callback runs while the window and its content still exist; they are destroyed a
  // frame later.
  RunGuarded([&] { _callBack.onClose(closeType); });
  co_await NextFrame();
  // Something else may have destroyed the window during the wait.
  if (IsDestroyed()) co_return;
  GetNode().DestroyNow();
  if (const auto controller = AppliUiPopupManager::controller()) {
    // Removal comes before the notification, so the list no longer holds this popup when the new
    // top is announced.
    controller->popupList.Remove(_popup);
    controller->NotifyCurrentPopupChanged();
  }
}

void RootPopup::OnDestroy() {
  // _popup is null in a window that never got its content.
  if (_popup) _popup->_closed.Cancel();
}

void RootPopup::OnCurrentPopupChanged(const Ref<RootPopup>& top) {
  ShowOnTop(top.Get() == this);
}

// The tooltip layer draws a blur of its own, and one is enough.
void RootPopup::OnTooltipBlur(bool isBlurring) {
  // The end of the tooltip's blur reaches every subscribed window, so each asks the controller
  // whether it is the top one before it takes the blur back.
  ShowOnTop(!isBlurring && AppliUiPopupManager::controller()->GetTopPopupRoot().Get() == this);
}

void RootPopup::ShowOnTop(bool isTop) {
  using CameraType = CanvasInitializer::CameraType;
  _canvasInitializer->SetCamera(isTop ? CameraType::GLOBAL : CameraType::MAIN);
  _imageFilter->SetActive(isTop && _popup->GetBlurType() == AppliEnum::ImageFilterType::BLUR);
}

void RootPopup::Resize(AppliEnum::PopupSizeType sizeType) {
  using enum AppliEnum::PopupSizeType;
  _bgImageS->SetActive(sizeType == SIZE_S);
  _bgImageM->SetActive(sizeType == SIZE_M);
  _bgImageL->SetActive(sizeType == SIZE_L);
  switch (sizeType) {
    case SIZE_S:
      return _body->SetSizeDelta(_sizeS);
    case SIZE_M:
      return _body->SetSizeDelta(_sizeM);
    case SIZE_L:
      return _body->SetSizeDelta(_sizeL);
  }
}

void RootPopup::SetTitle(std::string title) {
  _title->SetText(std::move(title));
}

void RootPopup::SetContentBg(bool isShow) {
  // Switches only the panel component. Its node stays active, as it holds the popup's content.
  _content->SetEnabled(isShow);
}

void RootPopup::SetContentTop(float top) {
  Node& content = _content->GetNode();
  // Offsets count upwards, so a top margin is negated: 80 gives a maximum y of -80. The x value is
  // kept.
  content.SetOffsets(content.OffsetMin(), {content.OffsetMax().x, -top});
}

void RootPopup::SetContentBottom(float bottom) {
  Node& content = _content->GetNode();
  // A bottom margin needs no sign change: 100 gives a minimum y of 100.
  content.SetOffsets({content.OffsetMin().x, bottom}, content.OffsetMax());
}

void RootPopup::SetButtonType(bool showNagativeButton, bool showPositiveButton) {
  SetNegativeButtonActive(showNagativeButton);
  SetPositiveButtonActive(showPositiveButton);
}

void RootPopup::SetNegativeButtonName(std::string name) {
  _nagativeButton->SetText(std::move(name));
}

void RootPopup::SetPositiveButtonName(std::string name) {
  _positiveButton->SetText(std::move(name));
}

void RootPopup::SetPositiveButtonEnable(bool isEnable) {
  _positiveButton->SetEnable(isEnable);
}

void RootPopup::SetPositiveButtonSe(AppliEnum::ButtonSeList se) {
  _positiveButton->buttonSe = se;
}

Ref<BaseButton> RootPopup::GetNegativeButton() const {
  return _nagativeButton;
}

Ref<BaseButton> RootPopup::GetPositiveButton() const {
  return _positiveButton;
}

void RootPopup::Click(const std::function<void()>& callback) const {
  if (!_isClosing) RunGuarded(callback);
}

void RootPopup::OnClickPositive() {
  Click(_callBack.clickPositive);
  // If the callback has itself called CloseWindow(false), this call is ignored and the result
  // stays CANCEL.
  if (_autoClose) CloseWindow(true);
}

void RootPopup::OnClickClose() {
  // When the popup refuses to close this way, clickClose is not run either.
  if (_popup->IsNegativeClose()) OnClickCloseIcon();
}

void RootPopup::OnClickSpaceClose() {
  // Both the window's flag and the popup's own answer must allow it.
  if (isSpaceClickClose && _popup->IsSpaceClickClose()) OnClickCloseIcon();
}

void RootPopup::OnClickCloseIcon() {
  Click(_callBack.clickClose);
  // Does not look at _autoClose, which holds back the positive button only.
  CloseWindow(false);
}

}  // namespace ostrel
