// Draws a `DrawList` with OpenGL ES 3. Its context must be current for as long as it lives.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/backdrop.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/surface.h"

namespace ostrel {

class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  ~Renderer();

  // The batching that suits this driver.
  DrawList::Batching Batching() const { return _batching; }

  // With the list's letterbox, the screen lies in the middle of the window, between black bands.
  void Draw(const DrawList& list);
  // Draws the list's last pass into memory instead of the window, with its letterbox if it has
  // one. The picture is opaque.
  Bitmap DrawToBitmap(const DrawList& list);

 private:
  struct Copy {
    std::weak_ptr<const Texture> original;
    std::unique_ptr<Surface> surface;
  };

  void Draw(const DrawList& list, unsigned screen);
  void DrawPass(const DrawList& list, const DrawList::Pass& pass, unsigned framebuffer);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
  Surface& Bind(const Texture& texture, int unit);
  Surface& ScreenCopy(const DrawList::Pass& pass);
  void ShowInWindow(const DrawList::Letterbox& letterbox, unsigned window);

  DrawList::Batching _batching;
  Shaders _shaders;
  Backdrop _backdrop;
  std::unordered_map<const Texture*, Copy> _copies;
  std::unique_ptr<Surface> _screenCopy;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
};

}  // namespace ostrel
