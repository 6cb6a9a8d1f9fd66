// A texture in the graphics driver, which can also be drawn into.
#pragma once

#include "engine/render/texture.h"

namespace ostrel {

class Surface {
 public:
  // Transparent, to be drawn into.
  Surface(int width, int height);
  // A copy of `texture`.
  explicit Surface(const Texture& texture);
  Surface(const Surface&) = delete;
  ~Surface();

  int Width() const { return _width; }
  int Height() const { return _height; }
  void Bind(int unit) const;
  // Brings the copy of `texture` up to date. It must be bound.
  void Refresh(const Texture& texture);
  unsigned Framebuffer();

 private:
  Surface(int width, int height, Texture::Format format, const void* pixels);

  int _width;
  int _height;
  unsigned _texture = 0;
  unsigned _framebuffer = 0;
};

}  // namespace ostrel
