// Runs an engine in a window, in real time.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/os/frame_pacer.h"
#include "engine/os/window_input.h"
#include "engine/render/draw_list.h"

namespace ostrel {

class Engine;
class Window;

class FrameLoop {
 public:
  FrameLoop(Engine& engine, Window& window);

  // Until the window is closed or the game asks to quit. No frame runs while it is minimised.
  void Run();

 private:
  WindowMeasures Measure() const;
  void Handle(const SDL_Event& event);
  void RunFrame();
  void FollowTextEntry();

  Engine& _engine;
  Window& _window;
  DrawList _list;
  FramePacer _pacer;
  FramePacer::Clock::time_point _lastFrame = FramePacer::Clock::now();
  std::optional<Rect> _textEntry;
};

}  // namespace ostrel
