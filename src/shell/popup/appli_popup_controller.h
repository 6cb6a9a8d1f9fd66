// The stack of open popups, and the two parents of their windows.
#pragma once

#include "engine/core/observable.h"
#include "engine/scene/component.h"

namespace ostrel {

class BasePopup;
class RootPopup;

class AppliPopupController : public Component {
  OSTREL_COMPONENT(AppliPopupController, Component)

 public:
  Ref<Node> GetRoot() const { return _popupRoot; }
  Ref<Node> GetErrorRoot() const { return _errorPopupRoot; }

  // The window of the last popup that is active; empty without one.
  Ref<RootPopup> GetTopPopupRoot() const;
  void NotifyCurrentPopupChanged() const;
  void CloseTopPopup() const;
  // These two also see the windows that are not listed yet.
  void CloseAll() const;
  bool HasOpen() const;

  // From the start of a popup's opening animation until its window is destroyed.
  ObservableList<Ref<BasePopup>> popupList;

 private:
  Ref<Node> _popupRoot;
  Ref<Node> _errorPopupRoot;
};

}  // namespace ostrel
