#include "engine/os/window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/os/frame_pacer.h"
#include "engine/render/gl/renderer.h"

namespace ostrel {
namespace {

Window* openWindow = nullptr;

// How long a window manager may take to put its frame around the window.
constexpr int kFramesToFitFrame = 120;

// The display that SDL centres a new window on.
constexpr int kFirstDisplay = 0;

// Where windows may go on the first display, beside its panels and docks.
SDL_Rect UsableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(kFirstDisplay, &area) == 0 && area.w > 0 && area.h > 0) {
    return area;
  }
  return {0, 0, kSmallestWindow.width, kSmallestWindow.height};
}

WindowSize SizeOf(const SDL_Rect& area) {
  return {area.w, area.h};
}

WindowSize FirstSize(const Window::Options& options) {
  const WindowSize shape{options.width, options.height};
  if (options.isOffscreen) return shape;
  return OpeningSize(shape, SizeOf(UsableArea()), options.chosen);
}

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

  Uint32 kind =
      options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.chosen && options.chosen->isMaximized) kind |= SDL_WINDOW_MAXIMIZED;
  const WindowSize size = FirstSize(options);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.width, size.height, SDL_WINDOW_OPENGL | kind);
  if (!window) Fail("cannot open a window");
  if (!options.isOffscreen) {
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
  }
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
  if (!options.isOffscreen) FitToDisplay(options);
}

// The frame around the window has to fit as well. The window manager tells its size only some
// frames after the window shows, so it is fitted again then, unless the player was quicker.
void Window::FitToDisplay(const Options& options) {
  _shape = {options.width, options.height};
  _chosen = options.chosen;
  _framesToFitFrame = kFramesToFitFrame;
  FitWithin(0, 0, 0, 0);
}

void Window::FitWithin(int top, int left, int bottom, int right) {
  const SDL_Rect area = UsableArea();
  const WindowSize room{area.w - left - right, area.h - top - bottom};
  const WindowSize size = OpeningSize(_shape, room, _chosen);
  const bool isMaximized = _chosen && _chosen->isMaximized;
  if (!isMaximized) {
    SDL_SetWindowSize(Handle(), size.width, size.height);
    SDL_SetWindowPosition(Handle(), area.x + left + std::max(room.width - size.width, 0) / 2,
                          area.y + top + std::max(room.height - size.height, 0) / 2);
  }
  _opened = {.size = size, .isMaximized = isMaximized};
  _current = _opened;
}

void Window::FitFrame() {
  --_framesToFitFrame;
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  if (SDL_GetWindowBordersSize(Handle(), &top, &left, &bottom, &right) != 0) return;
  if (top + left + bottom + right == 0) return;
  _framesToFitFrame = 0;
  if (_current == _opened) FitWithin(top, left, bottom, right);
}

void Window::FollowPlayer() {
  const Uint32 flags = SDL_GetWindowFlags(Handle());
  if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
  _current.isMaximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (_current.isMaximized) return;
  SDL_GetWindowSize(Handle(), &_current.size.width, &_current.size.height);
}

std::optional<ChosenWindow> Window::Chosen() const {
  if (_current != _opened) return _current;
  return _chosen;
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
  if (_framesToFitFrame > 0) FitFrame();
  if (_opened.size.width > 0) FollowPlayer();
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
