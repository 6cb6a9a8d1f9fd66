// How a sprite, a band, particles or a text are painted. Stored as one XML element:
//
//   <material sprite="@misc/beam_png" color="#80C0FF" amount="0.5" additive="true"/>
#pragma once

#include "engine/render/sprite.h"

namespace ostrel {

// Each user keeps its own copy, so changing one changes nothing else.
struct MaterialValues {
  // The main texture.
  AssetPtr<Sprite> sprite;
  Color color;
  // How much of it shows, from 0 to 1.
  float amount = 1;
  bool additive = false;
  // Only texts have an outline.
  float outline = 0;
  Color outlineColor;

  Color Tint() const { return color.WithAlpha(color.a * amount); }
};

class Material : public Asset {
 public:
  static constexpr std::string_view kKind = "material";
  static AssetPtr<Material> Decode(const AssetSource& source);

  Material(std::string name, MaterialValues values)
      : Asset(std::move(name)), _values(std::move(values)) {}

  const MaterialValues& Values() const { return _values; }
  AssetPtr<Material> WithSprite(AssetPtr<Sprite> sprite) const;

 private:
  MaterialValues _values;
};

}  // namespace ostrel
