// Makes a blurred copy of what has been drawn. It blurs a much smaller picture, so that a software
// rasteriser can afford it every frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/gl/surface.h"

namespace ostrel {

class Shaders;

class Backdrop {
 public:
  // Leaves the framebuffer, the viewport, the program and texture unit 0 changed.
  void Capture(unsigned framebuffer, int width, int height, float blur, Shaders& shaders);
  void Bind(int unit) const { _result->Bind(unit); }

 private:
  Surface& Sized(std::size_t index, int width, int height);

  std::vector<std::unique_ptr<Surface>> _surfaces;
  Surface* _result = nullptr;
};

}  // namespace ostrel
