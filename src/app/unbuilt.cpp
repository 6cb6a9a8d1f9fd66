// Stands in for the parts of the game that do not exist yet. This file only shrinks.
#include "account/account_screens.h"
#include "account/tutorial_manager.h"
#include "card/card_screens.h"
#include "circle/circle_doors.h"
#include "gacha/gacha_screens.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {
namespace {

void Unbuilt() {
  ShowToast("未実装");
}

}  // namespace

Task<> TutorialManager::PlayNextTutorial() {
  Unbuilt();
  return {};
}
Task<> TutorialManager::PlayNext() {
  Unbuilt();
  return {};
}
void TutorialManager::DestroyTutorial() {}

Task<> ShowUserRegisterPopup(std::string, std::string, std::string) {
  Unbuilt();
  return {};
}
Task<> ShowUserRegisterConfirmPopup(std::string, std::string, std::string) {
  Unbuilt();
  return {};
}

}  // namespace ostrel
