// Getting past what greets the player on the way to the home page.
#include "tools/drive/greetings.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Hands one line of script text to ReadStep and carries out the resulting action at once, so this
// step is made of the same words that a script would use.
void Run(Session& session, std::string step) {
  ReadStep({.place = "settle home", .text = std::move(step)})(session);
}

// Each round waits for idle before it looks, since a greeting may still be coming in. Only a round
// that finds nothing to tap ends the step well.
void SettleHome(Session& session) {
  session.RunUntil(IsArrivingHome, "the home page has not come");
  for (int round = 0; round < kMostGreetings; ++round) {
    Run(session, "wait idle");
    const auto control = WayPastFrontScreen();
    if (!control) return;
    Run(session, "tap " + *control);
  }
  throw StepError(FrontScreen() + " keeps coming back");
}

const StepFamily kSteps{
    {"settle home", "", "Waits for the home page, dismissing login bonuses and entry popups.",
     [](Arguments&) -> Action { return SettleHome; }},
};

}  // namespace
}  // namespace ostrel::drive
