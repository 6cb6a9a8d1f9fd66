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
  // What the messages in sight type out, each whole, as it reads once typed; and whether one of
  // them is still being typed. A tap that brings the next line changes the first, typing does not.
  std::vector<std::string> lines;
  bool isTyping = false;
  // Whether the page holds anything to press, shown or not, of its own: one that is only read
  // holds nothing, and one whose controls a fault has hidden still holds them.
  bool hasPresses = false;
};

// May be asked before StartGame.
GameStatus CurrentGameStatus();

}  // namespace ostrel
