/*
 * Reads a material from the attributes of one XML element, and makes variants of it with another
 * sprite. `Decode` starts from default values and lets `Read` overwrite one field per attribute,
 * so absent attributes keep their defaults. Sprites are looked up among the source's dependencies.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/scene/field_value.h"

namespace ostrel {
namespace {

void Read(std::string_view name, std::string_view text, const AssetResolver& dependencies,
          MaterialValues& values) {
  if (name == "color") return ParseValue(text, values.color);
  if (name == "amount") return ParseValue(text, values.amount);
  if (name == "additive") return ParseValue(text, values.additive);
  if (name == "outline") return ParseValue(text, values.outline);
  if (name == "outline-color") return ParseValue(text, values.outlineColor);
  // Unknown names are refused, so a misspelt attribute fails the load instead of being passed
  // over.
  if (name != "sprite") throw std::invalid_argument(fmt::format("a material has no {}", name));
  // Without the leading `@` nothing is looked up; the sprite then stays null and the next line
  // refuses it.
  if (text.starts_with('@')) values.sprite = dependencies.Resolve<Sprite>(text.substr(1));
  if (!values.sprite) throw std::invalid_argument(fmt::format("there is no sprite {}", text));
}

}  // namespace

AssetPtr<Material> Material::Decode(const AssetSource& source) {
  pugi::xml_document document;
  if (!document.load_buffer(source.bytes.data(), source.bytes.size()) ||
      !document.child("material")) {
    throw AssetError(fmt::format("{}: the material is damaged", source.name));
  }
  MaterialValues values;
  // `Read` does not know which material it works on, so its errors get the name here.
  try {
    for (const pugi::xml_attribute attribute : document.child("material").attributes()) {
      Read(attribute.name(), attribute.value(), source.dependencies, values);
    }
  } catch (const std::invalid_argument& error) {
    throw AssetError(fmt::format("{}: {}", source.name, error.what()));
  }
  return std::make_shared<Material>(source.name, std::move(values));
}

// Works on a copy, since other holders of this material share its values.
AssetPtr<Material> Material::WithSprite(AssetPtr<Sprite> sprite) const {
  MaterialValues values = _values;
  values.sprite = std::move(sprite);
  return std::make_shared<Material>(Name(), std::move(values));
}

}  // namespace ostrel
