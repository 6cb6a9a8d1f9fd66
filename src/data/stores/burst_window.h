// Tells answers that follow each other closely from answers to separate actions.
//
// One action may bring several answers. Stores that remember how things were before the action
// treat whatever arrives within a second as part of it.
#pragma once

#include "engine/core/time.h"

namespace ostrel {

class BurstWindow {
 public:
  BurstWindow() { Restart(); }

  void Restart();
  bool HasPassed() const;

 private:
  Time::WallTime _start;
};

}  // namespace ostrel
