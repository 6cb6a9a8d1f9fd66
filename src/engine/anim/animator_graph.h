// An animator's states and the ways between them. It names no node, so clones share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animated_property.h"
#include "engine/anim/ease.h"

namespace ostrel {

struct Keyframe {
  float time = 0;
  AnimatedValue value;
  // Of the way to this key.
  Ease ease = Ease::Linear;
};

struct AnimationTrack {
  // An index into the animator's properties.
  int property = 0;
  // At least one, in order of time.
  std::vector<Keyframe> keys;

  AnimatedValue ValueAt(float time) const;
};

struct AnimationEvent {
  float time = 0;
  // An index into the animator's handlers.
  int handler = 0;
};

struct AnimatorState {
  std::string name;
  float length = 0;
  bool loops = false;
  bool keepsPose = false;
  std::vector<AnimationTrack> tracks;
  // In order of time.
  std::vector<AnimationEvent> events;
};

struct IntCondition {
  std::string parameter;
  // One of "=", "!", "<" and ">".
  char comparison = '=';
  int value = 0;

  bool Holds(int actual) const;
};

struct AnimatorTransition {
  // None for any state.
  std::optional<int> from;
  int to = 0;
  std::string trigger;
  std::vector<IntCondition> conditions;
  bool waitsForEnd = false;
};

struct AnimatorGraph {
  // The first is the entry state.
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  std::optional<int> FindState(std::string_view name) const;
};

// What a graph's indices stand for in one instance of a template.
struct AnimatorTargets {
  std::vector<AnimatedProperty> properties;
  std::vector<HandlerBinding> handlers;
};

// Reads the children of an <Animator> on `node`, and fills `targets`. Throws TemplateError.
AnimatorGraph ReadAnimatorGraph(const Element& element, Node& node, FieldContext& context,
                                AnimatorTargets& targets);

}  // namespace ostrel
