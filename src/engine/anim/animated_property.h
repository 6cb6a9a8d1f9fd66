// One thing that an animator moves: a part of a node's place, or a registered field of a component.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/component_type.h"

namespace ostrel {

class Sprite;

// The last three cannot be blended, and change at their keys.
using AnimatedValue =
    std::variant<float, int, Vec2, Vec3, Color, bool, std::string, AssetPtr<Sprite>>;

AnimatedValue Blend(const AnimatedValue& from, const AnimatedValue& to, float progress);

class AnimatedProperty {
 public:
  // docs/animation.md lists the names. Throws when `node` has no such property.
  AnimatedProperty(Node& node, std::string_view name);

  bool Is(const Node& node, std::string_view name) const;
  AnimatedValue Parse(std::string_view text, FieldContext& context) const;
  // Points it at the copy of its target.
  void Retarget(const CloneMap& map);

  void Write(const AnimatedValue& value);
  // Puts back what was there before the first write.
  void Restore();

 private:
  struct NodeAccess;

  void BindAlpha(Node& node);
  void BindField(Node& node, std::string_view name);
  bool TryField(Component& component, std::string_view path);
  bool HasTarget() const;
  Field CurrentField() const;
  AnimatedValue Read() const;
  void Store(const AnimatedValue& value) const;

  std::string _name;
  Ref<Node> _node;
  // Either this, or the component and its field.
  const NodeAccess* _access = nullptr;
  Ref<Component> _component;
  std::string _path;
  Field _field;
  bool _isAlphaOfColor = false;
  std::optional<AnimatedValue> _resting;
};

}  // namespace ostrel
