/*
 * Keeps the running engine in one global pointer and its systems in a list that grows as they are
 * first used. A frame advances the clock and then takes the whole list through one phase after
 * another.
 */
#include "engine/core/engine.h"

#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/task_state.h"
#include "engine/core/time.h"
#include "engine/os/heap.h"

namespace ostrel {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const EngineOptions& options) {
  if (current) throw std::logic_error("only one engine can exist at a time");
  current = this;
  TuneHeap();
  detail::ResetTime(options.isVirtual, options.startTime);
  Random::Seed(options.seed.value_or(options.isVirtual ? 1 : std::random_device()()));
  Screen::Resize(options.screenSize);
  Screen::SetSafeAreaInsets({});
}

Engine::~Engine() {
  // The order matters: systems shut down while everything still exists, and waiting coroutines go
  // before the systems that their locals may use.
  ForEachSystem([](System& system) { system.OnShutdown(); });
  detail::Coroutine::FreeAll();
  // The slot is cleared before the entry dies, so FindSystem already returns null inside the
  // system's destructor.
  while (!_systems.empty()) {
    const Entry entry = std::move(_systems.back());
    _systems.pop_back();
    *entry.slot = nullptr;
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

// By index, since a system may be the first to use another.
template <class Call>
void Engine::ForEachSystem(Call call) {
  // The size is read anew each time, so a system made during a pass still gets its call in that
  // pass.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    RunGuarded([&] { call(*_systems[i].system); });
  }
}

void Engine::Step(double seconds) {
  using enum FramePhase;
  detail::AdvanceTime(seconds);
  for (const FramePhase phase : {Input, Update, Waits, Animation, Layout, Draw, End}) {
    ForEachSystem([phase](System& system) { system.OnFrame(phase); });
  }
}

void Engine::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  ForEachSystem([isPaused](System& system) { system.OnApplicationPause(isPaused); });
}

void Engine::Adopt(std::unique_ptr<System> system, System*& slot) {
  // Read before the move below empties the pointer.
  slot = system.get();
  _systems.push_back({std::move(system), &slot});
}

}  // namespace ostrel
