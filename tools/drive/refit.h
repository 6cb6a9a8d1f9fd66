// Whether what is open follows the window when it changes shape, as a player's window may at any
// moment: each page, view and popup must then stand as it would have opened in the new shape.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace ostrel::drive {

class Session;

// Resizes the window through `shapes` and back to its own, in frames in which no time passes, and
// names what at any of them does not stand as it would have opened there: a backdrop that covered
// the screen and no longer does, a text or control that lay on the screen and now stands outside
// it, two that lay apart and now run into each other, one that lay on a panel and has left it, or
// a text that something is drawn across. The window gets its shape back whatever is found.
std::vector<std::string> RefitFaults(Session& session, const std::vector<Vec2>& shapes);

// Resizes each page, view and popup the first time that it rests in front, once in a life; not the
// live while its song plays, which has a check of its own.
class RefitWatch {
 public:
  // Call it after each step. Throws StepError with what RefitFaults finds.
  void Look(Session& session);

 private:
  std::set<std::string> _looked;
};

}  // namespace ostrel::drive
