// The renderer's programs. Each batch gets the smallest one that can draw it.
#pragma once

#include <compare>
#include <map>

#include "engine/render/draw_list.h"

namespace ostrel {

class Shaders {
 public:
  // The texture unit of a mask's picture; a batch's own textures take those below it.
  static constexpr int kMaskUnit = DrawList::kMaxTextures;

  Shaders() = default;
  Shaders(const Shaders&) = delete;
  ~Shaders();

  // Compiles the everyday programs now, so that their first use does not cost a frame.
  void Warm(DrawList::Batching batching);
  void UseFor(const DrawList::Batch& batch);
  // Blurs the texture of unit 0 along `step`, in texture coordinates, with one triangle.
  void UseBlur(Vec2 step);

 private:
  struct Variant {
    int textures = 0;
    bool hasEdges = false;
    bool hasShapedClip = false;
    bool hasMaskTexture = false;

    auto operator<=>(const Variant&) const = default;
  };

  unsigned ProgramFor(const Variant& variant);

  std::map<Variant, unsigned> _programs;
  unsigned _blur = 0;
};

}  // namespace ostrel
