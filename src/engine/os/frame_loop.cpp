/*
 * Drives the game in real time: each pass polls input, steps the engine by the seconds since its
 * last step, draws, presents and sleeps until the pacer's next time.
 */
#include "engine/os/frame_loop.h"

#include <thread>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/window_input.h"
#include "engine/os/frame_pacer.h"
#include "engine/os/window.h"
#include "engine/render/compositor.h"
#include "engine/render/gl/renderer.h"

namespace ostrel {

void RunFrames(Engine& engine, Window& window) {
  using Clock = FramePacer::Clock;
  constexpr std::chrono::milliseconds kPausedPollInterval(50);

  WindowInput input(window.Handle());
  Renderer& renderer = window.GetRenderer();
  DrawList list(renderer.Batching());
  FramePacer pacer;
  Clock::time_point lastFrame = Clock::now();

  // Polling in the loop's header also covers the `continue` below, so a paused game still takes
  // input before its flags are tested again.
  for (input.Poll(); !engine.IsQuitRequested(); input.Poll()) {
    if (engine.IsPaused()) {
      std::this_thread::sleep_for(kPausedPollInterval);
      // The time away is no part of a frame.
      lastFrame = Clock::now();
      continue;
    }
    const Clock::time_point now = Clock::now();
    engine.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
    RunGuarded([&] {
      GetSystem<Compositor>().BuildFrame(list);
      renderer.Draw(list);
    });
    window.Present();
    // The clock is read afresh, as Present may itself have waited.
    std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), window.PresentsPerSecond()));
  }
}

}  // namespace ostrel
