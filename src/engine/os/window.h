// The game's window and its OpenGL ES 3 context.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/os/window_size.h"

struct SDL_Window;

namespace ostrel {

class Renderer;

class Window {
 public:
  struct Options {
    std::string title;
    // On a display, the window opens at the largest size of this shape that the display's usable
    // area holds, and can then take any shape. Offscreen, this is the size.
    int width = 0;
    int height = 0;
    // What the player left the window at last time, which comes before the shape.
    std::optional<ChosenWindow> chosen;
    // Only a context, for drawing into memory. It needs no display.
    bool isOffscreen = false;
  };

  // Throws, with a message for the player, when there is no display or no suitable driver.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  ~Window();

  // The renderer of the open window. Without one, an offscreen window is opened and kept.
  static Renderer& AnyRenderer();

  SDL_Window* Handle() const { return _handle.get(); }
  Renderer& GetRenderer() const { return *_renderer; }
  Vec2 PixelSize() const;
  // Shows what was drawn. Where the driver can, this waits for the display.
  void Present();
  // How often the display takes a picture from `Present`, or 0 when `Present` does not wait for it.
  double PresentsPerSecond() const { return _presentsPerSecond; }
  // What to open at next time: empty while the player has changed nothing that the window chose.
  std::optional<ChosenWindow> Chosen() const;

 private:
  struct Video {
    explicit Video(bool isOffscreen);
    ~Video();
  };

  void FitToDisplay(const Options& options);
  // Borders in pixels, as the window manager draws them.
  void FitWithin(int top, int left, int bottom, int right);
  void FitFrame();
  void FollowDisplay(int display);
  void FollowPlayer();

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _handle;
  std::unique_ptr<void, void (*)(void*)> _context;
  std::unique_ptr<Renderer> _renderer;
  int _display = -1;
  double _presentsPerSecond = 0;
  WindowSize _shape;
  std::optional<ChosenWindow> _chosen;
  int _framesToFitFrame = 0;
  ChosenWindow _opened;
  ChosenWindow _current;
};

}  // namespace ostrel
