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

  void Draw(const DrawList& list);
  // Draws the list's last pass into memory instead of the window. The picture is opaque.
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

  DrawList::Batching _batching;
  Shaders _shaders;
  Backdrop _backdrop;
  std::unordered_map<const Texture*, Copy> _copies;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
};

}  // namespace ostrel
