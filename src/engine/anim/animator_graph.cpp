/*
 * Samples a track at a moment, tests an integer condition and looks up a state's index by name,
 * without changing the graph.
 */
#include "engine/anim/animator_graph.h"

#include <algorithm>

namespace ostrel {

AnimatedValue AnimationTrack::ValueAt(float time) const {
  // Finds the first key later than `time`, so of two keys at 1.0 the second wins at 1.0, and the
  // division below has no zero divisor.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const float progress = (time - last.time) / (next->time - last.time);
  return Blend(last.value, next->value, Eased(next->ease, progress));
}

bool IntCondition::Holds(int actual) const {
  switch (comparison) {
    case '!':
      return actual != value;
    case '<':
      return actual < value;
    case '>':
      return actual > value;
    default:
      return actual == value;
  }
}

std::optional<int> AnimatorGraph::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  if (found == states.end()) return std::nullopt;
  return static_cast<int>(found - states.begin());
}

}  // namespace ostrel
