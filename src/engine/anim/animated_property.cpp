/*
 * Binds a property name to a value on a node, lets an animator write it, and can put the first
 * value back. The constructor settles where the value lives: an accessor of the node, the alpha of
 * a color, or a component's field. Read and Store hide that choice from the other methods. Write
 * notes the resting value before its first change, and Restore returns to it and forgets it.
 * Values have to hold the property's own type, as those from Parse do.
 */
#include "engine/anim/animated_property.h"

#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "engine/anim/tween.h"
#include "engine/scene/field_value.h"

namespace ostrel {
namespace {

template <class T>
constexpr bool kBlends = !std::is_same_v<T, bool> && !std::is_same_v<T, std::string> &&
                         !std::is_same_v<T, AssetPtr<Sprite>>;

// Nothing when the field has a type that cannot be animated.
template <std::size_t kIndex = 0>
std::optional<AnimatedValue> ReadField(const Field& field) {
  if constexpr (kIndex == std::variant_size_v<AnimatedValue>) {
    return std::nullopt;
  } else {
    // Tries the variant's types in order, from float on, and copies the value at the first match.
    const auto* value = field.As<std::variant_alternative_t<kIndex, AnimatedValue>>();
    return value ? AnimatedValue(*value) : ReadField<kIndex + 1>(field);
  }
}

}  // namespace

// A named property of a node as two plain function pointers. The lambdas below capture nothing,
// which is what lets them convert.
struct AnimatedProperty::NodeAccess {
  std::string_view name;
  AnimatedValue (*read)(const Node&);
  void (*write)(Node&, const AnimatedValue&);
  // Its keys are distances from the resting value.
  bool isOffset = false;

  template <auto kGet, auto kSet, class T>
  static constexpr NodeAccess Whole(std::string_view name) {
    return {name, [](const Node& node) { return AnimatedValue((node.*kGet)()); },
            [](Node& node, const AnimatedValue& value) { (node.*kSet)(std::get<T>(value)); }};
  }

  template <auto kGet, auto kSet, auto kAxis>
  static constexpr NodeAccess Axis(std::string_view name, bool isOffset = false) {
    return {name, [](const Node& node) { return AnimatedValue((node.*kGet)().*kAxis); },
            [](Node& node, const AnimatedValue& value) {
              // The setter takes a whole vector, so one axis is changed in a copy: writing 5 to x
              // of (1, 2) sets (5, 2).
              auto whole = (node.*kGet)();
              whole.*kAxis = std::get<float>(value);
              (node.*kSet)(whole);
            },
            isOffset};
  }

  static const NodeAccess* Find(std::string_view name) {
    constexpr auto kPosition = &Node::AnchoredPosition;
    constexpr auto kSetPosition = &Node::SetAnchoredPosition;
    constexpr void (Node::*kSetScale)(Vec3) = &Node::SetLocalScale;
    // Static, because Find returns pointers into it that the properties keep.
    static const NodeAccess all[] = {
        Whole<&Node::ActiveSelf, &Node::SetActive, bool>("active"),
        Whole<kPosition, kSetPosition, Vec2>("position"),
        Axis<kPosition, kSetPosition, &Vec2::x>("x"),
        Axis<kPosition, kSetPosition, &Vec2::y>("y"),
        Axis<&Node::LocalPosition, &Node::SetLocalPosition, &Vec3::z>("z"),
        Axis<kPosition, kSetPosition, &Vec2::x>("dx", true),
        Axis<kPosition, kSetPosition, &Vec2::y>("dy", true),
        Whole<&Node::LocalScale, kSetScale, Vec3>("scale"),
        Axis<&Node::LocalScale, kSetScale, &Vec3::x>("scale-x"),
        Axis<&Node::LocalScale, kSetScale, &Vec3::y>("scale-y"),
        Axis<&Node::LocalRotation, &Node::SetLocalRotation, &Vec3::z>("rotation"),
        Axis<&Node::LocalRotation, &Node::SetLocalRotation, &Vec3::x>("rotation-x"),
        Axis<&Node::LocalRotation, &Node::SetLocalRotation, &Vec3::y>("rotation-y"),
        Whole<&Node::SizeDelta, &Node::SetSizeDelta, Vec2>("size"),
        Axis<&Node::SizeDelta, &Node::SetSizeDelta, &Vec2::x>("width"),
        Axis<&Node::SizeDelta, &Node::SetSizeDelta, &Vec2::y>("height"),
    };
    const auto found = std::ranges::find(all, name, &NodeAccess::name);
    return found == std::end(all) ? nullptr : found;
  }
};

// Types that blend must be the same on both sides, or std::get throws. The others give back the
// start value at any progress.
AnimatedValue Blend(const AnimatedValue& from, const AnimatedValue& to, float progress) {
  return std::visit(
      [&]<class T>(const T& start) -> AnimatedValue {
        if constexpr (kBlends<T>) {
          return Interpolate(start, std::get<T>(to), progress);
        } else {
          return start;
        }
      },
      from);
}

AnimatedProperty::AnimatedProperty(Node& node, std::string_view name)
    : _name(name), _node(node), _access(NodeAccess::Find(name)) {
  if (name == "alpha") {
    BindAlpha(node);
  } else if (!_access) {
    BindField(node, name);
  }
}

// Takes the first that exists: a component's own alpha field, the color of a node without
// children, or a CanvasGroup, added if its type is registered. Without any of them, BindField
// throws.
void AnimatedProperty::BindAlpha(Node& node) {
  for (const auto& component : node.ComponentList()) {
    if (TryField(*component, "alpha")) return;
  }
  const auto hasColor = [this](const auto& component) {
    // TryField leaves what it found in _field, so the type can be checked here. The search stops
    // at the first match, and the members then still describe that component.
    return TryField(*component, "color") && _field.As<Color>();
  };
  _isAlphaOfColor = node.ChildCount() == 0 && std::ranges::any_of(node.ComponentList(), hasColor);
  if (_isAlphaOfColor) return;
  // By name, since animation lies below the UI.
  if (const ComponentType* group = ComponentType::Find("CanvasGroup")) {
    node.AddComponent(group->Create());
  }
  BindField(node, "alpha");
}

void AnimatedProperty::BindField(Node& node, std::string_view name) {
  // The part before the first dot counts as a type only when one is registered under that name.
  // Given a type Foo, "Foo.color" looks for color in components of Foo or derived from it;
  // otherwise the whole name is the path.
  const std::size_t dot = name.find('.');
  const ComponentType* type =
      dot == std::string_view::npos ? nullptr : ComponentType::Find(name.substr(0, dot));
  for (const auto& component : node.ComponentList()) {
    if (type && !component->Type().DerivesFrom(*type)) continue;
    if (TryField(*component, type ? name.substr(dot + 1) : name)) return;
  }
  throw std::invalid_argument(
      fmt::format("\"{}\" has no \"{}\" that can be animated", node.Name(), name));
}

// Overwrites the binding even when the field does not fit, so callers go on until one fits or the
// constructor throws.
bool AnimatedProperty::TryField(Component& component, std::string_view path) {
  _component = component;
  _path = path;
  _field = component.Type().FindField(component, path);
  return ReadField(_field).has_value();
}

bool AnimatedProperty::Is(const Node& node, std::string_view name) const {
  return _node.Get() == &node && _name == name;
}

AnimatedValue AnimatedProperty::Parse(std::string_view text, FieldContext& context) const {
  // The current value decides which type the text is parsed into, so the target must still exist.
  AnimatedValue value = Read();
  std::visit(
      [&]<class T>(T& parsed) {
        if constexpr (std::is_same_v<T, AssetPtr<Sprite>>) {
          _field.type->Parse(&parsed, text, context);
        } else {
          ParseValue(text, parsed);
        }
      },
      value);
  return value;
}

void AnimatedProperty::Retarget(const CloneMap& map) {
  _node = map.Map(_node);
  _component = map.Map(_component);
  // The old address lies in the original component, so the field is looked up again in the copy. A
  // resting value already noted is carried along.
  if (_component) _field = _component->Type().FindField(*_component, _path);
}

void AnimatedProperty::Write(const AnimatedValue& value) {
  if (!HasTarget()) return;
  // Noted once, so that offsets do not add up: with x resting at 100, dx keys of 10 and then 20
  // give 110 and 120, not 130.
  if (!_resting) _resting = Read();
  if (_access && _access->isOffset) {
    Store(std::get<float>(*_resting) + std::get<float>(value));
  } else {
    Store(value);
  }
}

void AnimatedProperty::Restore() {
  // Once forgotten, the next Write notes a new resting value, which may be one that code has set
  // in between.
  const std::optional<AnimatedValue> resting = std::exchange(_resting, std::nullopt);
  if (resting && HasTarget()) Store(*resting);
}

bool AnimatedProperty::HasTarget() const {
  // An accessor needs only the node, while a field needs its component as well.
  return _node && (_access || _component);
}

// A list's items move when the list grows, so only a plain field's address can be kept.
Field AnimatedProperty::CurrentField() const {
  if (_path.find('.') == std::string::npos) return _field;
  return _component->Type().FindField(*_component, _path);
}

AnimatedValue AnimatedProperty::Read() const {
  if (_access) return _access->read(*_node);
  if (_isAlphaOfColor) return _field.As<Color>()->a;
  // Can be dereferenced because TryField accepted only fields of a type that ReadField knows.
  return *ReadField(CurrentField());
}

void AnimatedProperty::Store(const AnimatedValue& value) const {
  // Equal values stop here, so a held pose does not call setters or OnFieldChanged again.
  if (Read() == value) return;
  if (_access) {
    _access->write(*_node, value);
    return;
  }
  if (_isAlphaOfColor) {
    _field.As<Color>()->a = std::get<float>(value);
  } else {
    // The cast does not check the type: the value must hold exactly the type of the field.
    std::visit(
        [this]<class T>(const T& typed) { *static_cast<T*>(CurrentField().address) = typed; },
        value);
  }
  // The field was written directly in memory, so the component has to be told.
  _component->OnFieldChanged();
}

}  // namespace ostrel
