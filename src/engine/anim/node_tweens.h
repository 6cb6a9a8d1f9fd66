// The usual tweens, each tied to what it moves and starting from the value that it finds.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace ostrel {

Tween TweenScale(const Ref<Node>& node, Vec3 to, float seconds);
Tween TweenScale(const Ref<Node>& node, float to, float seconds);
// Adds a jolt of `punch` to the scale, which then swings back to where it was. `vibrato` is the
// swings in a second, and `elasticity` (0 to 1) how far they go the other way.
Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);

Tween TweenLocalPosition(const Ref<Node>& node, Vec3 to, float seconds);
Tween TweenLocalX(const Ref<Node>& node, float to, float seconds);
Tween TweenLocalY(const Ref<Node>& node, float to, float seconds);
Tween TweenAnchoredPosition(const Ref<Node>& node, Vec2 to, float seconds);
Tween TweenAnchoredX(const Ref<Node>& node, float to, float seconds);
Tween TweenAnchoredY(const Ref<Node>& node, float to, float seconds);
Tween TweenWorldPosition(const Ref<Node>& node, Vec3 to, float seconds);
Tween TweenRotation(const Ref<Node>& node, Vec3 degrees, float seconds);
Tween TweenSizeDelta(const Ref<Node>& node, Vec2 to, float seconds);

// For a canvas group, a graphic, or anything else with these two methods.
template <class T>
Tween TweenAlpha(const Ref<T>& target, float to, float seconds) {
  return TweenTo(
      target, [target] { return target->Alpha(); },
      [target](float alpha) { target->SetAlpha(alpha); }, to, seconds);
}

template <class T>
Tween TweenColor(const Ref<T>& target, Color to, float seconds) {
  return TweenTo(
      target, [target] { return target->GetColor(); },
      [target](Color color) { target->SetColor(color); }, to, seconds);
}

}  // namespace ostrel
