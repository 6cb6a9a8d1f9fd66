#include "app/game_status.h"

namespace ostrel {

// The game has no pages, views or popups yet.
GameStatus CurrentGameStatus() {
  return {};
}

}  // namespace ostrel
