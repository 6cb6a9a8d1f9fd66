// The base of every dialog: what lies inside the shared window. See docs/popups.md.
#pragma once

#include <functional>
#include <string>

#include "data/common/appli_enum/pages.h"
#include "engine/core/completion_source.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "shell/popup/close_type.h"

namespace ostrel {

class RootPopup;

// The setters may be called before the popup has its window, and after.
class BasePopup : public Component {
  OSTREL_COMPONENT(BasePopup, Component)

 public:
  using Callback = std::function<void()>;
  using CloseCallback = std::function<void(CloseType)>;

  // For the popup manager. Ends when the opening animation has started.
  Task<> Open();
  void Close(bool isPositive);
  // Ends when the closing animation has ended. Cancelled if the popup is destroyed without one.
  Task<CloseType> Closed() const { return _closed.GetTask(); }

  void SetTitle(std::string title);
  // 1 shows the negative button, and 4 the positive one.
  void SetButtonType(int types);
  void SetButtonType(bool showNagativeButton, bool showPositiveButton);
  // A blank caption leaves the label as it is.
  void SetPopupButtonName(std::string nagative, std::string positive);
  void SetNegativeButtonName(std::string name);
  void SetPositiveButtonName(std::string name);
  void SetPositiveButtonEnable(bool isEnable);
  void SetBg(bool isShow);
  void SetHeader(bool isShow);
  void SetFooter(bool isShow);
  void SetContentBg(bool isShow);
  void SetContentTop();
  void SetContentBottom();
  void Resize(AppliEnum::PopupSizeType sizeType);

  void SetCallbackPositive(Callback callback) { _onClickPositive = std::move(callback); }
  void SetCallbackNegative(Callback callback) { _onClickNegative = std::move(callback); }
  void SetCallbackOnOpen(Callback callback) { _onOpen = std::move(callback); }
  void SetCallbackClose(CloseCallback callback) { _onClose = std::move(callback); }

  Ref<RootPopup> GetRootPopup() const { return rootPopup; }
  AppliEnum::ImageFilterType GetBlurType() const { return imageFilterType; }
  bool IsNegativeClose() const { return _isNegativeClose; }
  bool IsSpaceClickClose() const { return !_isErrorPopup && _isSpaceClickClose; }
  bool IsCloseByEsc() const { return _isCloseByEsc; }

 protected:
  // In its window, before that opens. The only hook that the window waits for.
  virtual Task<> OnCreate() { return {}; }
  // At the start and at the end of the opening animation.
  virtual Task<> OnPreOpen() { return {}; }
  virtual Task<> OnOpen();
  // At the end of the closing animation.
  virtual Task<> OnClose(CloseType closeType);
  virtual Task<> OnClickPositive();
  virtual Task<> OnClickPositiveDisabled() { return {}; }
  virtual Task<> OnClickNegative();
  // The negative button, the close icon or a tap outside is closing the window.
  virtual Task<> OnClickClose() { return {}; }
  virtual void PlaySeOpen();

  // Runs a copy, so the callback may replace itself.
  static void CallIfSet(Callback callback);

  bool _showPositiveButton = false;
  bool _showNagativeButton = false;
  bool _showCloseIcon = true;
  bool _showBg = true;
  bool _showHeader = true;
  bool _showFooter = true;
  bool _showContentBg = true;
  // Off for a popup that closes itself after its request.
  bool _autoClose = true;
  bool _isNegativeClose = true;
  AppliEnum::PopupSizeType _popupSizeType = AppliEnum::PopupSizeType::SIZE_M;
  std::string _titleName;
  std::string _nagativeButtonName = "キャンセル";
  std::string _positiveButtonName = "OK";
  AppliEnum::ImageFilterType imageFilterType = AppliEnum::ImageFilterType::BLUR;
  std::string _popOpenCustomSe;
  // Lies over all other popups, and no tap outside closes it.
  bool _isErrorPopup = false;
  bool _isSpaceClickClose = true;
  bool _isCloseByEsc = true;
  // The insets of the content area; 0 takes the window's.
  float _paddingTop = 0;
  float _paddingBottom = 0;

  Ref<RootPopup> rootPopup;
  Callback _onClickPositive;
  Callback _onClickNegative;
  Callback _onOpen;
  CloseCallback _onClose;

 private:
  friend class RootPopup;

  void ConnectWindow();
  void ApplySettings();

  bool _isPositiveButtonEnable = true;
  CompletionSource<CloseType> _closed;
};

}  // namespace ostrel
