// Shows a texture that is no sprite: a movie, a camera's target, a picture from the web.
#pragma once

#include "engine/core/signal.h"
#include "engine/render/corner_radii.h"
#include "engine/render/image_mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace ostrel {

class RawImage : public Graphic {
  OSTREL_COMPONENT(RawImage, Graphic)

 public:
  const TexturePtr& GetTexture() const { return _texture; }
  void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
  // The part that shows, in fractions of the texture from its lower left corner.
  void SetPart(const Rect& part) { _part = part; }
  void SetFit(ImageFit fit) { _fit = fit; }
  void SetNativeSize();

  void CopyFrom(const Component& original, const CloneMap& map) override;

  // Emitted only when the image is really drawn, for a texture that is costly to keep up to date.
  Signal<> beforeDraw;

 protected:
  void Build(DrawList& list, const Rect& rect) override;

 private:
  TexturePtr _texture;
  Rect _part{{0, 0}, {1, 1}};
  ImageFit _fit = ImageFit::Stretch;
  CornerRadii _radius;
};

}  // namespace ostrel
