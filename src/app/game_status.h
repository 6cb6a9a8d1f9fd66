// Where the player is in the game, for the tool that plays it by script.
#pragma once

#include <string>
#include <vector>

namespace ostrel {

// Screens are named by the paths of their templates.
struct GameStatus {
  // Empty before the first page.
  std::string page;
  // Both from back to front.
  std::vector<std::string> views;
  std::vector<std::string> popups;
  // No page is changing, no view or popup is opening or closing, and no load or request holds the
  // player up.
  bool isIdle = true;
};

// May be asked before StartGame.
GameStatus CurrentGameStatus();

}  // namespace ostrel
