/*
 * Tells how to get from whatever is in front to the home page, one screen at a time. The front
 * screen is looked up by part of its path in a fixed table, which names the control that leaves
 * it. Each call reads the game's status afresh, so after a dismissal the next call answers for the
 * screen beneath.
 */
#include "tools/drive/greetings.h"

#include "app/game_status.h"
#include "engine/text/strings.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

constexpr std::string_view kHomePage = "mypage_main_content";
constexpr std::string_view kLoginBonusPage = "loginbonus_content";

struct Greeting {
  // Part of its template's path.
  std::string_view screen;
  std::string_view wayOut;
};

constexpr Greeting kGreetings[] = {
    {kLoginBonusPage, "OnClickSkip"},
    {"tipspopup", "OnClickButton"},
    {"forceinfoview", "OnClickClose"},
    {"informationpopup", "OnClickCloseIcon"},
    {"contentreleaseview", "OnClickClose"},
    {"shoplimitedsaleview", "OnClickNegative"},
    // A purchase that the store delivers again when it starts with the home page.
    {"shoppaybuysetfinish", "positiveButton"},
    {"shoppaybuyfinish", "positiveButton"},
};

}  // namespace

bool IsArrivingHome() {
  const std::string page = CurrentGameStatus().page;
  // Looks at the page alone, so it holds even while popups or views lie over it.
  return Contains(page, kHomePage) || Contains(page, kLoginBonusPage);
}

std::string FrontScreen() {
  const GameStatus status = CurrentGameStatus();
  if (!status.popups.empty()) return status.popups.back();
  return status.views.empty() ? status.page : status.views.back();
}

std::optional<std::string> WayPastFrontScreen() {
  const std::string screen = FrontScreen();
  // Reached only when no popup or view is open over the home page, since those are in front of it.
  if (Contains(screen, kHomePage)) return std::nullopt;
  for (const Greeting& greeting : kGreetings) {
    if (Contains(screen, greeting.screen)) return std::string(greeting.wayOut);
  }
  throw StepError(screen + " is in the way of the home page");
}

}  // namespace ostrel::drive
