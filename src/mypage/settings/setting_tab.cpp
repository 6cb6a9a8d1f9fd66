/*
 * Locks and frees a tab's optional scroll area around the popup's opening, and binds a switch to a
 * bool that each change writes through a reference.
 */
#include "mypage/settings/setting_tab.h"

#include "engine/core/bind.h"
#include "engine/scene/register.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/button/on_off_button.h"

namespace ostrel {

OSTREL_REGISTER(SettingTab, _scrollRect);

void SettingTab::HoldScroll() {
  if (_scrollRect) _scrollRect->SetDraggable(false);
}

void SettingTab::OnOpen() {
  if (_scrollRect) _scrollRect->SetDraggable(true);
}

void SettingTab::Edit(OnOffButton& button, bool& field) {
  button.Initialize(field, Bind(this, [&field](bool isOn) { field = isOn; }));
}

}  // namespace ostrel
