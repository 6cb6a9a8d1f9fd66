// The base of sprites, bands and particles: a drawable with a picture and a material.
#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/visual.h"

namespace ostrel {

class MaterialDrawable : public Drawable {
  OSTREL_COMPONENT(MaterialDrawable, Drawable)

 public:
  // Holds over the material's.
  const AssetPtr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(AssetPtr<Sprite> sprite) { _sprite = std::move(sprite); }

  // Drops the changes made through `OwnMaterial`.
  void SetMaterial(AssetPtr<Material> material);
  // This drawable's copy of its material, to be changed.
  MaterialValues& OwnMaterial();

 protected:
  struct Paint {
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;
    Rect uv;
    Color color;
  };

  // Sets the list's blending, and returns what to draw with.
  Paint BeginPaint(DrawList& list) const;

 private:
  const MaterialValues& Values() const;

  AssetPtr<Sprite> _sprite;
  AssetPtr<Material> _material;
  std::optional<MaterialValues> _ownMaterial;
};

}  // namespace ostrel
