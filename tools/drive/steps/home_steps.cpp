// Getting past what greets the player on the way to the home page.
#include <optional>

#include "app/game_status.h"
#include "engine/text/strings.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

constexpr std::string_view kHomePage = "mypage_main_content";
constexpr std::string_view kLoginBonusPage = "loginbonus_content";
// Far more than one arrival shows.
constexpr int kMostDismissals = 20;

struct Greeting {
  // Part of its template's path.
  std::string_view screen;
  std::string_view wayOut;
};

constexpr Greeting kGreetings[] = {
    {kLoginBonusPage, "OnClickSkip"},       {"tipspopup", "OnClickButton"},
    {"forceinfoview", "OnClickClose"},      {"informationpopup", "OnClickCloseIcon"},
    {"contentreleaseview", "OnClickClose"},
};

void Run(Session& session, std::string step) {
  ReadStep({.place = "settle home", .text = std::move(step)})(session);
}

std::string FrontScreen() {
  const GameStatus status = CurrentGameStatus();
  if (!status.popups.empty()) return status.popups.back();
  return status.views.empty() ? status.page : status.views.back();
}

std::string_view WayOutOf(const std::string& screen) {
  for (const Greeting& greeting : kGreetings) {
    if (Contains(screen, greeting.screen)) return greeting.wayOut;
  }
  throw StepError(screen + " is in the way of the home page");
}

void SettleHome(Session& session) {
  const auto hasArrived = [] {
    const std::string page = CurrentGameStatus().page;
    return Contains(page, kHomePage) || Contains(page, kLoginBonusPage);
  };
  session.RunUntil(hasArrived, "the home page has not come");
  for (int round = 0; round < kMostDismissals; ++round) {
    Run(session, "wait idle");
    const std::string screen = FrontScreen();
    if (Contains(screen, kHomePage)) return;
    Run(session, "tap " + std::string(WayOutOf(screen)));
  }
  throw StepError(FrontScreen() + " keeps coming back");
}

const StepFamily kSteps{
    {"settle home", "", "Waits for the home page, dismissing login bonuses and entry popups.",
     [](Arguments&) -> Action { return SettleHome; }},
};

}  // namespace
}  // namespace ostrel::drive
