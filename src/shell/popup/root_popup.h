// The window that every popup sits in: its title, buttons, size, order and animations.
#pragma once

#include <functional>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "shell/popup/close_type.h"

namespace ostrel::AppliEnum {
// Declared without their enumerators, which is enough to pass them by value and keeps their header
// out of this one. The definitions must keep the default underlying type, int.
enum class ButtonSeList;
enum class PopupSizeType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseButton;
class BasePopup;
class BaseRichText;
class BaseRichTextButton;
class CanvasGroup;
class CanvasInitializer;
class Panel;

// Once it has begun to close, it ignores clicks and further requests to close.
class RootPopup : public Component {
  OSTREL_COMPONENT(RootPopup, Component)

 public:
  using CloseType = ostrel::CloseType;

  static constexpr char kPrefab[] = "common/prefabs/popup/rootpopup_prefab";
  static constexpr char kTag[] = "RootPopup";
  // The scale and the fade share this length, so they end together.
  static constexpr float OPEN_ANIMATION_DURATION = 0.25f;
  static constexpr float CLOSE_ANIMATION_DURATION = 0.25f;

  // A positive click that closes runs clickPositive, then onClose with POSITIVE. A negative click
  // that closes runs clickNegative, clickClose, then onClose with CANCEL.
  struct Callbacks {
    std::function<void()> clickClose;
    std::function<void()> clickPositive;
    std::function<void()> clickNegative;
    // Called by Open while the window is still transparent, before the animation is set up.
    std::function<void()> onPreOpen;
    std::function<void()> onOpen;
    // Comes after the closing animation, not at the click.
    std::function<void(CloseType)> onClose;
    std::function<void()> clickPositiveDisabled;
  };

  // Replaces the whole set, so a member left out becomes empty. It must be in place before Open,
  // which reads onPreOpen and onOpen.
  void SetCallBack(Callbacks callbacks) { _callBack = std::move(callbacks); }
  void SetContent(const Ref<BasePopup>& popup);
  Ref<BasePopup> GetBasePopup() const { return _popup; }

  void Init(bool isErrorPopup);
  void Open();
  // Only starts the closing: on return the window still exists. True reports POSITIVE, false
  // CANCEL.
  void CloseWindow(bool isPositive);
  // Fully open, and not closing.
  bool IsAtRest() const;
  // Only the animation: the window stays, unseen.
  void PlayCloseWindowAnim(std::function<void()> callback);
  // Only the top window blurs what lies behind it.
  void OnCurrentPopupChanged(const Ref<RootPopup>& top);

  void Resize(AppliEnum::PopupSizeType sizeType);
  void SetTitle(std::string title);
  void SetBg(bool isShow) { _bg->SetActive(isShow); }
  void SetHeader(bool isShow) { _header->SetActive(isShow); }
  void SetFooter(bool isShow) { _footer->SetActive(isShow); }
  void SetCloseIcon(bool isShow) { _closeIcon->SetActive(isShow); }
  void SetContentBg(bool isShow);
  void SetContentTop(float top);
  void SetContentTopDefault() { SetContentTop(_contentTopDefault); }
  void SetContentBottom(float bottom);
  void SetContentBottomDefault() { SetContentBottom(_contentBottomDefault); }
  void SetContentBottomNonFooter() { SetContentBottom(_contentBottomNonFooter); }

  void SetButtonType(bool showNagativeButton, bool showPositiveButton);
  // Hides the button's parent, so whatever else sits under that node goes with it.
  void SetNegativeButtonActive(bool isActive) { _negativeButtonParent->SetActive(isActive); }
  void SetPositiveButtonActive(bool isActive) { _positiveButtonParent->SetActive(isActive); }
  void SetNegativeButtonName(std::string name);
  void SetPositiveButtonName(std::string name);
  void SetPositiveButtonEnable(bool isEnable);
  void SetPositiveButtonSe(AppliEnum::ButtonSeList se);
  Ref<BaseButton> GetNegativeButton() const;
  Ref<BaseButton> GetPositiveButton() const;
  // When off, a positive click only runs its callback, and the window stays until CloseWindow is
  // called or it is closed another way.
  void SetAutoClose(bool autoClose) { _autoClose = autoClose; }

  void OnClickPositive();
  void OnClickPositiveDisabled() { Click(_callBack.clickPositiveDisabled); }
  // The negative button is bound to both of these, in this order.
  void OnClickNegative() { Click(_callBack.clickNegative); }
  void OnClickClose();
  void OnClickSpaceClose();
  void OnClickCloseIcon();

  // Lets the window refuse taps beside it even when its popup would accept them.
  bool isSpaceClickClose = true;

 private:
  void OnDestroy() override;
  void Click(const std::function<void()>& callback) const;
  void OnTooltipBlur(bool isBlurring);
  void ShowOnTop(bool isTop);
  Task<> Finish(CloseType closeType);

  Callbacks _callBack;
  Vec2 _sizeS{700, 520};
  Vec2 _sizeM{920, 660};
  Vec2 _sizeL{1220, 692};
  float _contentTopDefault = 0;
  float _contentBottomDefault = 0;
  float _contentBottomNonFooter = 0;
  // Its alpha fades the whole window, and its interactable flag shuts out taps before opening and
  // while closing.
  Ref<CanvasGroup> _rootCanvasGroup;
  Ref<Node> _imageFilter;
  Ref<Node> _body;
  Ref<Node> _bg;
  Ref<Node> _bgImageS;
  Ref<Node> _bgImageM;
  Ref<Node> _bgImageL;
  Ref<Node> _header;
  Ref<BaseRichText> _title;
  Ref<Node> _closeIcon;
  // Both the parent of the popup's node and the background that SetContentBg switches.
  Ref<Panel> _content;
  Ref<Node> _footer;
  Ref<Node> _negativeButtonParent;
  Ref<BaseRichTextButton> _nagativeButton;
  Ref<Node> _positiveButtonParent;
  Ref<BaseRichTextButton> _positiveButton;

  // Found by Init on the same node, not registered like the fields above.
  Ref<CanvasInitializer> _canvasInitializer;
  // Null until SetContent. The click handlers for closing and ShowOnTop use it unchecked.
  Ref<BasePopup> _popup;
  bool _autoClose = true;
  // Set by CloseWindow and never reset, so closing is final.
  bool _isClosing = false;
};

}  // namespace ostrel
