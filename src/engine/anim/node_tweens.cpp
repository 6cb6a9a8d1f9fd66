/*
 * Builds tweens that move a node's transform. Most pair a getter with a setter and hand them to
 * TweenTo, either for a whole vector or for one axis of it. PunchScale instead drives the scale
 * itself, as an offset from a remembered rest value. The node serves both as the tween's owner and
 * as its target.
 */
#include "engine/anim/node_tweens.h"

#include <algorithm>
#include <optional>

namespace ostrel {
namespace {

// The plain pointers are safe, since a tween never writes once its owner is destroyed. The
// accessors are template arguments, so that the tween's function holds only the node and stays
// in place.
template <auto kGet, auto kSet, class T>
Tween TweenWhole(const Ref<Node>& owner, T to, float seconds) {
  Node* node = owner.Get();
  return TweenTo(
      owner, [node] { return (node->*kGet)(); }, [node](T value) { (node->*kSet)(value); }, to,
      seconds);
}

// Leaves the other axes to whoever else moves them.
template <auto kGet, auto kSet, auto kAxis>
Tween TweenAxis(const Ref<Node>& owner, float to, float seconds) {
  Node* node = owner.Get();
  const auto setAxis = [node](float value) {
    // Reads the whole vector again at each write, so a tween of x and one of y can run on the same
    // node without undoing each other.
    auto whole = (node->*kGet)();
    whole.*kAxis = value;
    (node->*kSet)(whole);
  };
  return TweenTo(owner, [node] { return (node->*kGet)().*kAxis; }, setAxis, to, seconds);
}

}  // namespace

Tween TweenScale(const Ref<Node>& node, Vec3 to, float seconds) {
  // The spelled-out type settles on the setter that takes a Vec3; an `auto` template argument
  // could not choose between overloads.
  constexpr void (Node::*kSetScale)(Vec3) = &Node::SetLocalScale;
  return TweenWhole<&Node::LocalScale, kSetScale>(node, to, seconds);
}

Tween TweenScale(const Ref<Node>& node, float to, float seconds) {
  return TweenScale(node, Vec3::All(to), seconds);
}

Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // The product is cut to a whole number: 10 a second for 0.25 seconds gives 2. At least 2 are
  // needed, as Punch stays at 0 with one.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  const auto apply = [=, rest = std::optional<Vec3>()](float progress) mutable {
    // The rest value is read at the first update, not at creation, so a change made before then is
    // respected. Later updates write from this same value, so the jolt does not add up, but other
    // changes to the scale meanwhile are overwritten.
    if (!rest) rest = node->LocalScale();
    node->SetLocalScale(*rest + punch * Punch(progress, swings, elasticity));
  };
  // Punch shapes the motion itself, so another ease would distort its beats.
  return Tween(node, seconds, apply).SetEase(Ease::Linear);
}

Tween TweenLocalPosition(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenWhole<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, seconds);
}

Tween TweenLocalX(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis<&Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x>(node, to, seconds);
}

Tween TweenLocalY(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis<&Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y>(node, to, seconds);
}

Tween TweenAnchoredPosition(const Ref<Node>& node, Vec2 to, float seconds) {
  return TweenWhole<&Node::AnchoredPosition, &Node::SetAnchoredPosition>(node, to, seconds);
}

Tween TweenAnchoredX(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis<&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x>(node, to,
                                                                                  seconds);
}

Tween TweenAnchoredY(const Ref<Node>& node, float to, float seconds) {
  return TweenAxis<&Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y>(node, to,
                                                                                  seconds);
}

Tween TweenWorldPosition(const Ref<Node>& node, Vec3 to, float seconds) {
  return TweenWhole<&Node::WorldPosition, &Node::SetWorldPosition>(node, to, seconds);
}

Tween TweenRotation(const Ref<Node>& node, Vec3 degrees, float seconds) {
  // The angles are passed on as a plain Vec3, with no request for the shorter way round.
  return TweenWhole<&Node::LocalRotation, &Node::SetLocalRotation>(node, degrees, seconds);
}

Tween TweenSizeDelta(const Ref<Node>& node, Vec2 to, float seconds) {
  return TweenWhole<&Node::SizeDelta, &Node::SetSizeDelta>(node, to, seconds);
}

}  // namespace ostrel
