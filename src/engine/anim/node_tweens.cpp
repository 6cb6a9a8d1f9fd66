#include "engine/anim/node_tweens.h"

#include <algorithm>
#include <optional>

namespace ostrel {
namespace {

// The plain pointers are safe, since a tween never writes once its owner is destroyed.
template <class T>
Tween TweenWhole(const Ref<Node>& owner, T (Node::*get)() const, void (Node::*set)(T), T to,
                 float seconds) {
  Node* node = owner.Get();
  return TweenTo(
      owner, [=] { return (node->*get)(); }, [=](T value) { (node->*set)(value); }, to, seconds);
}

// Leaves the other axes to whoever else moves them.
template <class T>
Tween TweenAxis(const Ref<Node>& owner, T (Node::*get)() const, void (Node::*set)(T),
                float T::* axis, float to, float seconds) {
  Node* node = owner.Get();
  const auto setAxis = [=](float value) {
    T whole = (node->*get)();
    whole.*axis = value;
    (node->*set)(whole);
  };
  return TweenTo(owner, [=] { return (node->*get)().*axis; }, setAxis, to, seconds);
}

}  // namespace

Tween TweenScale(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenWhole<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenScale(const Ref<Node>& node, float to, float seconds) {
  return TweenScale(node, Vec3::All(to), seconds);
}

Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  const auto apply = [=, rest = std::optional<Vec3>()](float progress) mutable {
    if (!rest) rest = node->LocalScale();
    node->SetLocalScale(*rest + punch * Punch(progress, swings, elasticity));
  };
  return Tween(node, seconds, apply).SetEase(Ease::Linear);
}

Tween TweenLocalPosition(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenWhole(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenLocalX(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, to, seconds);
}

Tween TweenLocalY(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, to, seconds);
}

Tween TweenAnchoredPosition(const Ref<Node>& node, Vec2 to, float seconds) {
  return TweenWhole(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredX(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to,
                   seconds);
}

Tween TweenAnchoredY(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to,
                   seconds);
}

Tween TweenWorldPosition(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenWhole(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenRotation(const Ref<Node>& node, Vec3 degrees, float seconds) {
  return TweenWhole(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

Tween TweenSizeDelta(const Ref<Node>& node, Vec2 to, float seconds) {
  return TweenWhole(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

}  // namespace ostrel
