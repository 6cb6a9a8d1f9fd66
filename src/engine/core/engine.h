// The engine: it owns the systems and runs them through the phases of each frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ostrel {

// In the order in which they run.
enum class FramePhase { Input, Update, Waits, Animation, Layout, Draw, End };

// A part of the engine with state that lasts: made on first use by GetSystem, gone with the engine.
class System : public OutlivesTasks {
 public:
  virtual ~System() = default;

  // Within a phase, systems run in the order in which they were made.
  virtual void OnFrame(FramePhase) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  // The last call in which all other systems and all waiting tasks still exist.
  virtual void OnShutdown() {}
};

struct EngineOptions {
  // On the virtual clock time is only what Step is told, however long a frame really takes.
  bool isVirtual = false;
  // Where the virtual wall clock starts. Unset, it starts at the machine's time.
  std::optional<std::chrono::sys_seconds> startTime;
  // Unset, a real run is seeded by the machine and a virtual one always alike.
  std::optional<std::uint64_t> seed;
  // The window's; see Screen.
  Vec2 screenSize{1280, 720};
};

// One engine exists at a time, and the thread that made it is the main thread.
class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool Exists();

  // Runs one frame, `seconds` after the last.
  void Step(double seconds = kFrameSeconds);

  // Tells every system and component that the player has left the application, or come back.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }

  // Asks whoever runs the frames to stop.
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }

  // Takes a system in, and keeps `slot` pointing at it while it exists. See GetSystem.
  void Adopt(std::unique_ptr<System> system, System*& slot);

 private:
  struct Entry {
    std::unique_ptr<System> system;
    System** slot;
  };

  template <class Call>
  void ForEachSystem(Call call);

  std::vector<Entry> _systems;
  bool _isPaused = false;
  bool _isQuitRequested = false;
};

namespace detail {
template <class S>
inline System* systemSlot = nullptr;
}

template <class S>
S& GetSystem() {
  System*& slot = detail::systemSlot<S>;
  if (!slot) Engine::Current().Adopt(std::make_unique<S>(), slot);
  return static_cast<S&>(*slot);
}

// The system if it exists. Destructors ask this way, since they may run after the engine's.
template <class S>
S* FindSystem() {
  return static_cast<S*>(detail::systemSlot<S>);
}

}  // namespace ostrel
