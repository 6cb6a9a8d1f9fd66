// What the tabs of both settings popups share.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class OnOffButton;
class ScrollRect;

class SettingTab : public Component {
  OSTREL_COMPONENT(SettingTab, Component)

 public:
  // The popup's opening animation has ended.
  virtual void OnOpen();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 protected:
  // Until OnOpen.
  void HoldScroll();
  // Shows `field`, and writes each change to it. It must last as long as this tab.
  void Edit(OnOffButton& button, bool& field);

 private:
  OptionalRef<ScrollRect> _scrollRect;
};

}  // namespace ostrel
