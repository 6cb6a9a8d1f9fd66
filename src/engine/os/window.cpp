#include "engine/os/window.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/os/frame_pacer.h"
#include "engine/render/gl/renderer.h"

namespace ostrel {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

Window* openWindow = nullptr;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* Open(const Window::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 kind =
      options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, SDL_WINDOW_OPENGL | kind);
  if (!window) Fail("cannot open a window");
  if (!options.isOffscreen) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
  return window;
}

}  // namespace

Window::Video::Video(bool isOffscreen) {
  // One way to the driver on every display server, and it needs no GLX.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The game says when the screen must stay on.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the quit event, so an interrupt must end the program as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL falls back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) Fail("there is no display to open a window on");
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _video(options.isOffscreen),
      _handle(Open(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_handle.get()), SDL_GL_DeleteContext) {
  if (!_context) Fail("the graphics driver does not offer OpenGL ES 3");
  _renderer = std::make_unique<Renderer>();
  openWindow = this;
}

Window::~Window() {
  if (openWindow == this) openWindow = nullptr;
}

Renderer& Window::AnyRenderer() {
  if (!openWindow) {
    // Never closed: by the time statics are destroyed, the driver has shut itself down.
    openWindow = new Window({.width = 1, .height = 1, .isOffscreen = true});
  }
  return openWindow->GetRenderer();
}

Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(Handle(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Present() {
  if (const int display = SDL_GetWindowDisplayIndex(Handle()); display != _display) {
    FollowDisplay(display);
  }
  SDL_GL_SwapWindow(Handle());
}

void Window::FollowDisplay(int display) {
  _display = display;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(display, &mode);
  const int refreshes = RefreshesPerFrame(mode.refresh_rate);
  const bool waits = SDL_GL_SetSwapInterval(refreshes) == 0 && mode.refresh_rate > 0;
  _presentsPerSecond = waits ? static_cast<double>(mode.refresh_rate) / refreshes : 0;
}

}  // namespace ostrel
