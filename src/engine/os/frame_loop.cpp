#include "engine/os/frame_loop.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/os/window.h"
#include "engine/render/compositor.h"
#include "engine/render/gl/renderer.h"

namespace ostrel {

FrameLoop::FrameLoop(Engine& engine, Window& window)
    : _engine(engine), _window(window), _list(window.GetRenderer().Batching()) {
  Screen::Resize(_window.PixelSize());
  // It starts out on, and an input method would swallow the keys of the lanes.
  SDL_StopTextInput();
}

void FrameLoop::Run() {
  while (!_engine.IsQuitRequested()) {
    SDL_Event event;
    if (_engine.IsPaused()) {
      if (SDL_WaitEvent(&event)) Handle(event);
      // The time away is no part of a frame.
      _lastFrame = FramePacer::Clock::now();
      continue;
    }
    while (SDL_PollEvent(&event)) Handle(event);
    if (!_engine.IsPaused()) RunFrame();
  }
}

WindowMeasures FrameLoop::Measure() const {
  return {_window.PointSize(), _window.PixelSize()};
}

void FrameLoop::Handle(const SDL_Event& event) {
  if (std::optional<InputEvent> input = TranslateEvent(event, Measure())) {
    Input::Push(std::move(*input));
  }
  if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
  if (event.type == SDL_QUIT) _engine.RequestQuit();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
    _window.FollowDisplay();
  }
}

void FrameLoop::RunFrame() {
  const auto now = FramePacer::Clock::now();
  Screen::Resize(_window.PixelSize());
  _engine.Step(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count());
  FollowTextEntry();

  RunGuarded([this] {
    GetSystem<Compositor>().BuildFrame(_list);
    _window.GetRenderer().Draw(_list);
  });
  _window.Present();
  std::this_thread::sleep_until(
      _pacer.NextFrame(FramePacer::Clock::now(), _window.PresentsPerSecond()));
}

void FrameLoop::FollowTextEntry() {
  const std::optional<Rect> area = Input::TextEntryArea();
  if (area == _textEntry) return;
  if (area) {
    const auto [points, pixels] = Measure();
    const auto toPoints = [&](float length) {
      return static_cast<int>(length * points.x / pixels.x);
    };
    const SDL_Rect field{toPoints(area->min.x), toPoints(pixels.y - area->max.y),
                         toPoints(area->Width()), toPoints(area->Height())};
    if (!_textEntry) SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
  } else {
    SDL_StopTextInput();
  }
  _textEntry = area;
}

}  // namespace ostrel
