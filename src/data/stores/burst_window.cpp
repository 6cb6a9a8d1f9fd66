/*
 * Times a window from its last restart; exactly one second still counts as inside it.
 */
#include "data/stores/burst_window.h"

namespace ostrel {

void BurstWindow::Restart() {
  _start = Time::UtcNow();
}

bool BurstWindow::HasPassed() const {
  return Time::UtcNow() - _start > std::chrono::seconds(1);
}

}  // namespace ostrel
