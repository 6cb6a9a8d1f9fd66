/*
 * Replays a DrawList through OpenGL ES: uploads its vertices and indices once, then runs its
 * passes and their batches in order. Textures get surfaces on first use, which `_copies` keeps
 * between frames, and a pass may draw into such a surface for later passes to show. The vertex
 * array and buffers bound in the constructor are expected to stay bound, and the scissor test to
 * be on except around clears and copies. A GL context must be current throughout, from
 * construction to destruction.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include <GLES3/gl3.h>

namespace ostrel {
namespace {

using Vertex = DrawList::Vertex;

bool IsSoftwareDriver() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Only the start is compared, as Mesa's software rasterisers add details after their name.
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Anything but floats is normalised, so colour bytes of 0 to 255 reach the shader as 0 to 1. The
  // call records the buffer bound at that moment, so the vertex buffer must be bound already.
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                        BufferOffset(offset));
}

Bitmap ReadOpaque(int width, int height) {
  Bitmap bitmap = Bitmap::Blank(width, height);
  std::uint8_t* const pixels = bitmap.rgba.data();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  const std::ptrdiff_t row = width * Bitmap::kChannels;
  // GL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 and 4 then 1
  // and 3 change places, and row 2 stays.
  for (std::ptrdiff_t y = 0; y < height / 2; ++y) {
    std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (height - 1 - y) * row);
  }
  for (std::ptrdiff_t alpha = 3; alpha < row * height; alpha += Bitmap::kChannels) {
    pixels[alpha] = 255;
  }
  return bitmap;
}

}  // namespace

Renderer::Renderer()
    : _batching(IsSoftwareDriver() ? DrawList::Batching::CheapestPixels
                                   : DrawList::Batching::FewestCalls) {
  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // The vertex array goes first, because it records both the index buffer's binding and the
  // attributes.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  DeclareAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  DeclareAttribute(3, 1, GL_FLOAT, offsetof(Vertex, slot));
  DeclareAttribute(4, 4, GL_FLOAT, offsetof(Vertex, edge));

  // Rows of pixels are packed without padding, while GL by default expects each to start at a
  // multiple of 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glEnable(GL_BLEND);
  // Colours arrive with alpha multiplied in, so the source is not multiplied again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _shaders.Warm(_batching);
}

Renderer::~Renderer() {
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
}

void Renderer::Draw(const DrawList& list) {
  Draw(list, 0);
}

Bitmap Renderer::DrawToBitmap(const DrawList& list) {
  // The list needs at least one pass, and the last should be the screen's: it gives the size, and
  // without a letterbox ReadOpaque reads the framebuffer that it leaves bound.
  const DrawList::Pass& last = list.Passes().back();
  const auto& letterbox = list.GetLetterbox();
  const int width = letterbox ? letterbox->windowWidth : last.width;
  const int height = letterbox ? letterbox->windowHeight : last.height;
  Surface screen(width, height);
  Draw(list, screen.Framebuffer());
  return ReadOpaque(width, height);
}

void Renderer::Draw(const DrawList& list, unsigned screen) {
  // First, because a new texture may lie at the address of a dead one.
  std::erase_if(_copies, [](const auto& entry) { return entry.second.original.expired(); });

  glBufferData(GL_ARRAY_BUFFER, list.Vertices().size_bytes(), list.Vertices().data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.Indices().size_bytes(), list.Indices().data(),
               GL_STREAM_DRAW);
  // A screen that does not fill its window is drawn apart, and then copied into its place: its
  // clips, masks and backdrops all reckon from the screen's corner.
  const auto& letterbox = list.GetLetterbox();
  // The copy takes its size from the last pass, and every pass without a target shares it.
  const unsigned drawnScreen = letterbox ? ScreenCopy(list.Passes().back()).Framebuffer() : screen;
  for (const DrawList::Pass& pass : list.Passes()) {
    // A target's surface is the one that batches later sample, so a pass that fills a texture has
    // to precede those that show it.
    DrawPass(list, pass, pass.target ? Bind(*pass.target, 0).Framebuffer() : drawnScreen);
  }
  if (letterbox) ShowInWindow(*letterbox, screen);
}

Surface& Renderer::ScreenCopy(const DrawList::Pass& pass) {
  if (!_screenCopy || _screenCopy->Width() != pass.width || _screenCopy->Height() != pass.height) {
    _screenCopy = std::make_unique<Surface>(pass.width, pass.height);
  }
  return *_screenCopy;
}

void Renderer::ShowInWindow(const DrawList::Letterbox& letterbox, unsigned window) {
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  // The scissor test limits clears and blits alike, and would leave the last batch's clip in force
  // here.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Rebinds only the reading side; the window stays the one drawn to. An 800 pixel wide screen at
  // left 100 in a 1000 pixel window fills 100 to 900, with black bands on both sides.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _screenCopy->Framebuffer());
  const int width = _screenCopy->Width();
  const int height = _screenCopy->Height();
  glBlitFramebuffer(0, 0, width, height, letterbox.left, letterbox.bottom, letterbox.left + width,
                    letterbox.bottom + height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Makes the window the one read from again as well, which DrawToBitmap relies on.
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  glEnable(GL_SCISSOR_TEST);
}

void Renderer::DrawPass(const DrawList& list, const DrawList::Pass& pass, unsigned framebuffer) {
  const auto enter = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pass.width, pass.height);
  };
  enter();
  const Color clear = pass.clear;
  glDisable(GL_SCISSOR_TEST);
  // Multiplied by alpha like the vertex colours, so that a translucent target blends correctly
  // when it is shown.
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);

  for (const DrawList::Batch& batch : list.Batches().subspan(pass.firstBatch, pass.batchCount)) {
    if (batch.backdropBlur > 0) {
      // Runs between batches, so the blur contains just what this pass has drawn before. Capture
      // changes the framebuffer and viewport, hence the second `enter`.
      _backdrop.Capture(framebuffer, pass.width, pass.height, batch.backdropBlur, _shaders);
      enter();
    }
    DrawBatch(list, batch);
  }
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
  // The unit equals the slot that Prepare wrote into the vertices, so the order of `textures` must
  // be kept.
  for (int unit = 0; unit < batch.textureCount; ++unit) {
    if (batch.textures[unit] == list.Backdrop()) {
      _backdrop.Bind(unit);
    } else {
      Bind(*batch.textures[unit], unit);
    }
  }
  const Clip& clip = batch.clip;
  if (clip.texture) Bind(*clip.texture, Shaders::kMaskUnit);
  glScissor(clip.left, clip.bottom, clip.right - clip.left, clip.top - clip.bottom);
  _shaders.UseFor(batch);
  // The offset is in bytes into the bound index buffer: a first index of 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                 BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

Surface& Renderer::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  Copy& copy = _copies[&texture];
  // The weak reference tells Draw when the texture has died. A texture not owned by a shared
  // pointer would count as expired at once, and lose its surface on the next Draw.
  if (!copy.surface) copy = {texture.weak_from_this(), std::make_unique<Surface>(texture)};
  copy.surface->Bind(unit);
  copy.surface->Refresh(texture);
  return *copy.surface;
}

}  // namespace ostrel
