// Lets a limited number of tasks into a stretch of code, first come, first served.
#pragma once

#include <memory>

#include "engine/core/task.h"

namespace ostrel {

//   const auto permit = co_await _semaphore.Acquire(token);
// The place is held until the permit goes, and the next in line enters within a frame of that.
class Semaphore {
 public:
  // Cannot be copied, so that the task which delivers it keeps no share of the place.
  using Permit = std::unique_ptr<std::shared_ptr<const void>>;

  explicit Semaphore(int places = 1);

  Task<Permit> Acquire(CancellationToken token = {});
  // Whether nobody is inside or in line.
  bool IsIdle() const;

 private:
  struct Line;
  static Task<Permit> Enter(std::shared_ptr<Line> line, CancellationToken token);

  std::shared_ptr<Line> _line;
};

}  // namespace ostrel
