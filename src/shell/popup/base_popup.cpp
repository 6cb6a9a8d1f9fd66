/*
 * Joins a popup's content to the shared window around it. Settings live in the popup's own fields,
 * and each setter also forwards to the window once there is one. Open makes the window, connects
 * its events to the hooks, replays the stored settings, waits for OnCreate and only then starts
 * the opening. The default hooks run the callbacks that callers have set, and the end of closing
 * completes the task behind Closed.
 */
#include "shell/popup/base_popup.h"

#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/page/load_template.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "widgets/sound_effect.h"

namespace ostrel {

OSTREL_REGISTER(BasePopup, _showPositiveButton, _showNagativeButton, _showCloseIcon, _showBg,
                _showHeader, _showFooter, _showContentBg, _autoClose, _isNegativeClose,
                _popupSizeType, _titleName, _nagativeButtonName, _positiveButtonName,
                imageFilterType, _popOpenCustomSe, _isErrorPopup, _isSpaceClickClose, _isCloseByEsc,
                _paddingTop, _paddingBottom, Close);

Task<> BasePopup::Open() {
  const auto window = co_await LoadTemplate(RootPopup::kPrefab);
  const Ref<AppliPopupController> controller = AppliUiPopupManager::controller();
  // Assigned before ApplySettings, because the setters forward nothing while rootPopup is empty.
  rootPopup = window->Instantiate<RootPopup>(_isErrorPopup ? controller->GetErrorRoot()
                                                           : controller->GetRoot());
  rootPopup->SetContent(this);
  ConnectWindow();
  ApplySettings();
  rootPopup->Init(_isErrorPopup);
  // The window exists but has not opened, so an override can load and fill its content unseen. If
  // it throws, the manager's Open destroys the window.
  co_await OnCreate();
  // A page change has closed the window meanwhile, and nothing is left for the opener to fill.
  if (!rootPopup) throw Cancelled();
  rootPopup->Open();
}

void BasePopup::ConnectWindow() {
  rootPopup->SetCallBack({
      .clickClose = Bind(this, &BasePopup::OnClickClose),
      .clickPositive = Bind(this, &BasePopup::OnClickPositive),
      .clickNegative = Bind(this, &BasePopup::OnClickNegative),
      .onPreOpen = Bind(this,
                        [this] {
                          PlaySeOpen();
                          OnPreOpen();
                        }),
      .onOpen = Bind(this, &BasePopup::OnOpen),
      .onClose = Bind(this,
                      [this](CloseType closeType) {
                        // Completes Closed even if OnClose throws, so a waiter such as RunPopup
                        // isn't left hanging. The task that OnClose returns is not awaited, so
                        // Closed may end before an override that suspends has finished.
                        const ScopeExit release([&] { _closed.SetResult(closeType); });
                        OnClose(closeType);
                      }),
      .clickPositiveDisabled = Bind(this, &BasePopup::OnClickPositiveDisabled),
  });
}

// Sends the fields through their own setters, now that there is a window to receive them. This is
// how values set before opening take effect.
void BasePopup::ApplySettings() {
  rootPopup->SetAutoClose(_autoClose);
  rootPopup->SetCloseIcon(_showCloseIcon);
  SetButtonType(_showNagativeButton, _showPositiveButton);
  // The setter takes its string by value, so the field is copied before it is moved back into
  // itself. The button names below rely on the same.
  SetTitle(_titleName);
  SetBg(_showBg);
  SetHeader(_showHeader);
  SetFooter(_showFooter);
  SetContentBg(_showContentBg);
  SetPopupButtonName(_nagativeButtonName, _positiveButtonName);
  SetPositiveButtonEnable(_isPositiveButtonEnable);
  SetContentTop();
  SetContentBottom();
  Resize(_popupSizeType);
}

void BasePopup::Close(bool isPositive) {
  // Does nothing before the window is made or once it is gone.
  if (rootPopup) rootPopup->CloseWindow(isPositive);
}

void BasePopup::SetTitle(std::string title) {
  _titleName = std::move(title);
  if (rootPopup) rootPopup->SetTitle(_titleName);
}

void BasePopup::SetButtonType(int types) {
  constexpr int kNegative = 1;
  constexpr int kPositive = 4;
  // The two bits are tested separately: 5 shows both buttons, 1 only the negative one, and 2
  // neither.
  SetButtonType((types & kNegative) != 0, (types & kPositive) != 0);
}

void BasePopup::SetButtonType(bool showNagativeButton, bool showPositiveButton) {
  _showNagativeButton = showNagativeButton;
  _showPositiveButton = showPositiveButton;
  if (rootPopup) rootPopup->SetButtonType(showNagativeButton, showPositiveButton);
}

void BasePopup::SetPopupButtonName(std::string nagative, std::string positive) {
  SetNegativeButtonName(std::move(nagative));
  SetPositiveButtonName(std::move(positive));
}

void BasePopup::SetNegativeButtonName(std::string name) {
  // Returns before storing, so a blank name keeps the earlier caption for a later ApplySettings
  // too.
  if (IsBlank(name)) return;
  _nagativeButtonName = std::move(name);
  if (rootPopup) rootPopup->SetNegativeButtonName(_nagativeButtonName);
}

void BasePopup::SetPositiveButtonName(std::string name) {
  if (IsBlank(name)) return;
  _positiveButtonName = std::move(name);
  if (rootPopup) rootPopup->SetPositiveButtonName(_positiveButtonName);
}

// Kept apart from SetButtonType: this decides whether the button is enabled, not whether it is
// shown.
void BasePopup::SetPositiveButtonEnable(bool isEnable) {
  _isPositiveButtonEnable = isEnable;
  if (rootPopup) rootPopup->SetPositiveButtonEnable(isEnable);
}

void BasePopup::SetBg(bool isShow) {
  _showBg = isShow;
  if (rootPopup) rootPopup->SetBg(isShow);
}

void BasePopup::SetHeader(bool isShow) {
  _showHeader = isShow;
  if (rootPopup) rootPopup->SetHeader(isShow);
}

// Doesn't choose the bottom inset again; SetContentBottom does that from _showFooter when it is
// called.
void BasePopup::SetFooter(bool isShow) {
  _showFooter = isShow;
  if (rootPopup) rootPopup->SetFooter(isShow);
}

void BasePopup::SetContentBg(bool isShow) {
  _showContentBg = isShow;
  if (rootPopup) rootPopup->SetContentBg(isShow);
}

void BasePopup::SetContentTop() {
  if (!rootPopup) return;
  // Since 0 stands for the default, an inset of exactly 0 can't be asked for here.
  if (_paddingTop != 0) {
    rootPopup->SetContentTop(_paddingTop);
  } else {
    rootPopup->SetContentTopDefault();
  }
}

void BasePopup::SetContentBottom() {
  if (!rootPopup) return;
  // An explicit inset wins whether or not there is a footer: 24 gives 24 either way. With 0,
  // _showFooter picks between the two defaults.
  if (_paddingBottom != 0) {
    rootPopup->SetContentBottom(_paddingBottom);
  } else if (_showFooter) {
    rootPopup->SetContentBottomDefault();
  } else {
    rootPopup->SetContentBottomNonFooter();
  }
}

void BasePopup::Resize(AppliEnum::PopupSizeType sizeType) {
  _popupSizeType = sizeType;
  if (rootPopup) rootPopup->Resize(sizeType);
}

Task<> BasePopup::OnOpen() {
  CallIfSet(_onOpen);
  co_return;
}

Task<> BasePopup::OnClose(CloseType closeType) {
  // Copied first, so the callback may call SetCallbackClose while it runs. CallIfSet does the same
  // but has no argument for the close type.
  if (const CloseCallback callback = _onClose) callback(closeType);
  co_return;
}

// An override that doesn't call this one leaves the callback from SetCallbackPositive unused. The
// same holds for the other hooks that run a callback.
Task<> BasePopup::OnClickPositive() {
  CallIfSet(_onClickPositive);
  co_return;
}

Task<> BasePopup::OnClickNegative() {
  CallIfSet(_onClickNegative);
  co_return;
}

void BasePopup::PlaySeOpen() {
  // A custom sound replaces the default one; the two are not played together.
  PlaySoundEffect(IsBlank(_popOpenCustomSe) ? "se_popup_1" : _popOpenCustomSe);
}

void BasePopup::CallIfSet(Callback callback) {
  if (callback) callback();
}

}  // namespace ostrel
