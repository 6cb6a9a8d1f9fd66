// What greets the player on the way to the home page: login bonuses, tips and notices.
#pragma once

#include <optional>
#include <string>

namespace ostrel::drive {

// Far more than one arrival shows.
inline constexpr int kMostGreetings = 20;

// Whether the home page, or the page that comes before it, is shown.
bool IsArrivingHome();
// The popup, view or page that is in front.
std::string FrontScreen();
// The control that dismisses it, or nothing for the home page itself. Throws StepError for a screen
// that is no greeting.
std::optional<std::string> WayPastFrontScreen();

}  // namespace ostrel::drive
