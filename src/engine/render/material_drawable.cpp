/*
 * Settles which material values, sprite and colour a drawable paints with. Values come from its
 * own copy if it has one, then from the shared material, then from plain defaults.
 */
#include "engine/render/material_drawable.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(MaterialDrawable, _sprite, _material);

void MaterialDrawable::SetMaterial(AssetPtr<Material> material) {
  _material = std::move(material);
  _ownMaterial.reset();
}

MaterialValues& MaterialDrawable::OwnMaterial() {
  // The copy is taken once and holds all later changes, until `SetMaterial` drops it.
  if (!_ownMaterial) _ownMaterial = Values();
  return *_ownMaterial;
}

const MaterialValues& MaterialDrawable::Values() const {
  // Static because a reference to it is returned.
  static const MaterialValues kPlain;
  if (_ownMaterial) return *_ownMaterial;
  return _material ? _material->Values() : kPlain;
}

MaterialDrawable::Paint MaterialDrawable::BeginPaint(DrawList& list) const {
  const MaterialValues& material = Values();
  list.SetAdditive(IsAdditive() || material.additive);
  const Color color = GetColor() * material.Tint();
  const Sprite* sprite = _sprite ? _sprite.get() : material.sprite.get();
  // The texture stays null here, and the caller chooses what to draw instead.
  if (!sprite) return {.color = color};
  return {sprite, sprite->GetTexture().get(), sprite->Uv(), color};
}

}  // namespace ostrel
