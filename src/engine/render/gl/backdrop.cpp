#include "engine/render/gl/backdrop.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/gl/shaders.h"

namespace ostrel {
namespace {

// How far the blur shader reaches at full stride, in pixels of the picture that it reads.
constexpr float kShaderReach = 3;

void Blur(Surface& from, Surface& into, Vec2 step, Shaders& shaders) {
  glBindFramebuffer(GL_FRAMEBUFFER, into.Framebuffer());
  from.Bind(0);
  shaders.UseBlur(step);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

Surface& Backdrop::Sized(std::size_t index, int width, int height) {
  if (index >= _surfaces.size()) _surfaces.resize(index + 1);
  std::unique_ptr<Surface>& surface = _surfaces[index];
  if (!surface || surface->Width() != width || surface->Height() != height) {
    surface = std::make_unique<Surface>(width, height);
  }
  return *surface;
}

void Backdrop::Capture(unsigned framebuffer, int width, int height, float blur, Shaders& shaders) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);

  // Each halving averages four pixels; a larger step would skip some, and thin lines would shimmer.
  std::size_t level = 0;
  do {
    _result = &Sized(level++, std::max(width / 2, 1), std::max(height / 2, 1));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _result->Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, _result->Width(), _result->Height(),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    framebuffer = _result->Framebuffer();
    width = _result->Width();
    height = _result->Height();
    blur /= 2;
  } while (blur > kShaderReach && width > 1);

  Surface& between = Sized(level, width, height);
  const float stride = std::min(blur / kShaderReach, 1.0f);
  glViewport(0, 0, width, height);
  Blur(*_result, between, {stride / width, 0}, shaders);
  Blur(between, *_result, {0, stride / height}, shaders);

  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace ostrel
