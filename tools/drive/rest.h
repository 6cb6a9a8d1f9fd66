// Lets what has newly come into sight come to rest before the checks read it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace ostrel {
class Node;
}

namespace ostrel::drive {

class Session;

// A page, view or popup is looked at where a player would read it: once it has come in and stopped.
// A step often moves on while one still slides, fades or fills in, so the checks after it see it
// only half there; and a step that leaves at once never sees it whole.
class RestWatch {
 public:
  // After a frame: how long each text in sight has stood where it is, as clear and reading the
  // same. What goes out of sight moves nothing; what comes into sight has yet to stand still.
  void Look();
  // When the game stands idle at a page, with views and popups, that it has not rested at since
  // it came into sight, runs frames until no text in sight has moved for a moment, or for
  // `kMostSeconds`, and says so: none where they have stood still already. It waits for nothing
  // where that would change what the next step meets: while a finger is held, while a line types
  // itself out, in a live, in a pause, or after a step that ran no frame, which set the scene for
  // the next; and it stops, and says no, where a view, popup or page opens or closes by itself.
  bool Settle(Session& session);

  static constexpr double kMostSeconds = 3;

 private:
  struct Standing {
    Rect rect;
    float alpha = 0;
    std::size_t words = 0;
    int stillFrames = 0;
    // Whether it passes over every page, as a banner or the loading indicator, which beat and
    // slide while they show and are left out.
    bool isPassingOver = false;
  };

  // Whether every text in sight has stood still for a moment.
  bool IsStill() const;

  std::unordered_map<const Node*, Standing> _texts;
  std::string _place;
  // A game starts at its first frame.
  std::int64_t _frame = 0;
};

}  // namespace ostrel::drive
