#include "engine/core/process_state.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"

namespace ostrel {
namespace {

struct Forgets {
  std::mutex mutex;
  std::vector<void (*)()> list;
};

// Made on first use, since files register while the process loads them.
Forgets& Registered() {
  static Forgets& forgets = *new Forgets;
  return forgets;
}

}  // namespace

bool ForgetsBetweenRuns(void (*forget)()) {
  Forgets& forgets = Registered();
  const std::scoped_lock lock(forgets.mutex);
  forgets.list.push_back(forget);
  return true;
}

void ForgetTheLastRun() {
  if (Engine::Exists()) throw std::logic_error("an engine still runs on what is to be forgotten");
  Forgets& forgets = Registered();
  std::vector<void (*)()> list;
  {
    const std::scoped_lock lock(forgets.mutex);
    list = forgets.list;
  }
  // Without the lock: a forget may make a singleton for the first time, which registers.
  for (const auto forget : list) forget();
}

}  // namespace ostrel
