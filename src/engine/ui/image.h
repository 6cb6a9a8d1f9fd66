// Shows a sprite in a node's rectangle. Without a sprite it draws nothing.
#pragma once

#include "engine/render/corner_radii.h"
#include "engine/render/image_mesh.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace ostrel {

class Image : public Graphic, public LayoutSource {
  OSTREL_COMPONENT(Image, Graphic)

 public:
  enum class Mode { Simple, Sliced, Tiled, Filled };

  const AssetPtr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(AssetPtr<Sprite> sprite);
  void SetMode(Mode mode) { _mode = mode; }
  // For simple and filled images.
  void SetFit(ImageFit fit) { _fit = fit; }
  // For simple images.
  void SetRadius(CornerRadii radius) { _radius = radius; }
  void SetFillFrom(FillFrom from) { _fillFrom = from; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  // The sprite's own size; zero without one.
  Vec2 NativeSize() const { return _sprite ? _sprite->Size() : Vec2{}; }
  void SetNativeSize();
  float PreferredWidth() const override { return NativeSize().x; }
  float PreferredHeight(float width) const override;

  void PushOutline(DrawList& list) const override;

 protected:
  void Build(DrawList& list, const Rect& rect) override;

 private:
  ImageQuad QuadIn(const Rect& rect) const;

  AssetPtr<Sprite> _sprite;
  Mode _mode = Mode::Simple;
  ImageFit _fit = ImageFit::Stretch;
  CornerRadii _radius;
  FillFrom _fillFrom = FillFrom::Left;
  float _fillAmount = 1;
};

}  // namespace ostrel
