/*
 * Keeps a picture in an OpenGL texture and makes a framebuffer for it on request. The constructors
 * share one that uploads the pixels and sets the sampling; `Refresh` later sends only the rows
 * that changed. Several steps act on whichever texture is bound, so the order of binding matters
 * throughout.
 */
#include "engine/render/gl/surface.h"

#include <GLES3/gl3.h>

namespace ostrel {
namespace {

GLenum Channels(Texture::Format format) {
  return format == Texture::Format::Coverage ? GL_RED : GL_RGBA;
}

}  // namespace

// Leaves the new texture bound, which the constructor from a `Texture` relies on for its mipmaps.
Surface::Surface(int width, int height, Texture::Format format, const void* pixels)
    : _width(width), _height(height) {
  const bool isCoverage = format == Texture::Format::Coverage;
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, width, height, 0, Channels(format),
               GL_UNSIGNED_BYTE, pixels);
  // The default filter reads mipmaps, and without them the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!isCoverage) return;
  // Coverage then reads as white with that alpha, and glyphs need no shader of their own.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

Surface::Surface(int width, int height)
    : Surface(width, height, Texture::Format::Target, nullptr) {}

Surface::Surface(const Texture& texture)
    : Surface(texture.Width(), texture.Height(), texture.PixelFormat(), texture.Pixels().data()) {
  // The whole picture has just been uploaded, so the changes noted until now are taken and
  // dropped.
  texture.TakeChangedRows();
  if (!texture.HasMipmaps()) return;
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Surface::~Surface() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
}

void Surface::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _texture);
}

void Surface::Refresh(const Texture& texture) {
  const auto [first, count] = texture.TakeChangedRows();
  if (count == 0) return;
  // Rows lie one after another without gaps: row 10 of a picture 64 wide with 4 bytes per pixel
  // starts at byte 2560.
  const std::size_t skipped = static_cast<std::size_t>(first) * _width * texture.BytesPerPixel();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, _width, count, Channels(texture.PixelFormat()),
                  GL_UNSIGNED_BYTE, texture.Pixels().data() + skipped);
  // The smaller levels would otherwise still show the old picture.
  if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned Surface::Framebuffer() {
  // Only the first call binds the framebuffer; later ones just return its name, so callers cannot
  // count on it being bound.
  if (_framebuffer == 0) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  }
  return _framebuffer;
}

}  // namespace ostrel
