/*
 * Runs a graph of states, in which the current state's tracks pose properties and its events call
 * handlers. Each Advance follows transitions, moves the time, poses, fires the events reached, and
 * then handles the state's end. States are entered through Enter, which resets the time, the next
 * event and the pose flag. It also counts the entry, and so FireEvents can tell that a handler has
 * changed the state. Copies share the graph, but each has its own targets.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator_graph.h"
#include "engine/core/log.h"
#include "engine/scene/element.h"
#include "engine/scene/register.h"

namespace ostrel {
namespace {

// Frame times that add up to a state's length must end it despite their rounding.
constexpr float kTolerance = 1e-4f;
// Transitions whose conditions form a circle must not hang the frame.
constexpr int kMostHops = 8;

}  // namespace

OSTREL_REGISTER(Animator, _speed, _clock);

Animator::Animator() : _targets(std::make_unique<AnimatorTargets>()) {}

Animator::~Animator() = default;

void Animator::Configure(const Element& element, FieldContext& context) {
  if (element.children.empty()) return;
  *_targets = {};
  _graph =
      std::make_shared<AnimatorGraph>(ReadAnimatorGraph(element, GetNode(), context, *_targets));
  KeepRoomForTriggers();
  Enter(0);
}

// Copies the graph and the targets, but not the current state, time, triggers or ints.
void Animator::CopyFrom(const Component& original, const CloneMap& map) {
  const auto& animator = static_cast<const Animator&>(original);
  _graph = animator._graph;
  KeepRoomForTriggers();
  *_targets = *animator._targets;
  for (AnimatedProperty& property : _targets->properties) property.Retarget(map);
  for (HandlerBinding& handler : _targets->handlers) handler = map.Map(handler);
}

void Animator::OnEnable() {
  GetSystem<AnimationSystem>().AddAnimator(*this);
  _areIntsFresh = true;
  // Enabling starts again at the first state. At speed 0 the state and time are left as they were.
  if (_graph && _speed != 0) Enter(0);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!HasTrigger(trigger)) {
    ReportWarning(
        fmt::format("the animator of {} has no trigger \"{}\"", GetNode().Path(), trigger));
    return;
  }
  // Removed first, so that a trigger is queued once and moves to the back when set again.
  ResetTrigger(trigger);
  _triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  std::erase(_triggers, trigger);
}

// While the animator is built, so that setting a trigger in play takes nothing from the heap.
void Animator::KeepRoomForTriggers() {
  const auto hasTrigger = [](const AnimatorTransition& way) { return !way.trigger.empty(); };
  if (_graph && std::ranges::any_of(_graph->transitions, hasTrigger)) {
    _triggers.reserve(kTriggersKept);
  }
}

bool Animator::HasTrigger(std::string_view trigger) const {
  return _graph && !trigger.empty() &&
         std::ranges::count(_graph->transitions, trigger, &AnimatorTransition::trigger) > 0;
}

void Animator::SetInt(std::string_view parameter, int value) {
  _ints[std::string(parameter)] = value;
  // Set even when the value is the same, so transitions without a source state are looked at once
  // more.
  _areIntsFresh = true;
}

int Animator::GetInt(std::string_view parameter) const {
  const auto found = _ints.find(parameter);
  return found == _ints.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const std::optional<int> index = _graph ? _graph->FindState(state) : std::nullopt;
  if (!index) {
    throw std::invalid_argument(
        fmt::format("the animator of {} has no state \"{}\"", GetNode().Path(), state));
  }
  // For a state 2 seconds long, 0.5 starts at 1 second, and events before that are skipped.
  Enter(*index, Clamp01(normalizedTime) * _graph->states[*index].length);
  Pose();
}

void Animator::Replay() {
  if (_graph) Enter(_state);
}

std::string_view Animator::StateName() const {
  return _graph ? State().name : std::string_view();
}

bool Animator::IsPlaying() const {
  return _graph && IsActiveAndEnabled() && (State().loops || _time < State().length);
}

// Differs from IsPlaying for a looping state, which counts as playing but not as under way.
bool Animator::IsUnderWay() const {
  return _graph && IsActiveAndEnabled() && !State().loops && _time < State().length;
}

const AnimatorState& Animator::State() const {
  return _graph->states[_state];
}

void Animator::Enter(int state, float time) {
  _state = state;
  _time = time;
  const std::vector<AnimationEvent>& events = State().events;
  // Needs the events sorted by time. One exactly at the start time is still to come: with events
  // at 0, 0.5 and 1, entering at 0.5 gives index 1.
  _nextEvent = std::ranges::lower_bound(events, time, {}, &AnimationEvent::time) - events.begin();
  _isPosed = false;
  ++_entries;
}

void Animator::Advance() {
  if (!_graph) return;
  FollowTransitions(false);
  const AnimatorState& state = State();
  const float step = Time::Delta(_clock) * std::max(_speed, 0.0f);
  const float reached = _time + step;
  // With a length of 1, reaching 0.99995 is the end, and the time becomes exactly 1. A step of 0
  // does not end a state.
  const bool isAtEnd = step > 0 && reached + kTolerance >= state.length;
  const float lastTime = std::exchange(_time, isAtEnd ? state.length : reached);
  // A pose that no longer changes is left alone, so that code can take the nodes over.
  if (!_isPosed || _time != lastTime) Pose();
  // When a handler enters another state or disables the animator, the rest of this step is
  // dropped. A state entered that way is posed here unless Play has done so.
  if (step == 0 || !FireEvents()) {
    if (!_isPosed && IsActiveAndEnabled()) Pose();
  } else if (isAtEnd && FollowTransitions(true)) {
    Pose();
  } else if (isAtEnd && state.loops) {
    // The overshoot carries over: reaching 1.2 in a state of length 1 goes on at 0.2. Events up to
    // there fire in the next Advance. The max covers an end that was reached only by the
    // tolerance.
    _time = std::fmod(std::max(reached - state.length, 0.0f), state.length);
    _nextEvent = 0;
    Pose();
  }
}

bool Animator::FollowTransitions(bool isAtEnd) {
  int hops = 0;
  // Only the first hop can be at the end, since a state just entered is at its start.
  for (; hops < kMostHops; ++hops, isAtEnd = false) {
    const AnimatorTransition* way = nullptr;
    // The oldest trigger goes first, and transitions without a trigger come last. A trigger that
    // finds no way stays queued for a later state.
    for (std::size_t i = 0; !way && i < _triggers.size(); ++i) {
      way = FindTransition(_triggers[i], isAtEnd);
    }
    if (!way) way = FindTransition({}, isAtEnd);
    // Cleared after one look, so a changed int opens the transitions without a source state only
    // once.
    _areIntsFresh = false;
    if (!way) break;
    ResetTrigger(way->trigger);
    Enter(way->to);
  }
  return hops > 0;
}

const AnimatorTransition* Animator::FindTransition(std::string_view trigger, bool isAtEnd) const {
  const auto holds = [this](const IntCondition& condition) {
    return condition.Holds(GetInt(condition.parameter));
  };
  for (const AnimatorTransition& way : _graph->transitions) {
    if (way.trigger != trigger || (way.waitsForEnd && !isAtEnd)) continue;
    // Without a source state, a trigger can lead back into the current state. With no trigger
    // either, the ints must be fresh and the target another state, or it would be entered over and
    // over.
    const bool leavesHere =
        way.from ? *way.from == _state : !trigger.empty() || (_areIntsFresh && way.to != _state);
    if (leavesHere && std::ranges::all_of(way.conditions, holds)) return &way;
  }
  return nullptr;
}

void Animator::Pose() {
  const AnimatorState& state = State();
  std::vector<AnimatedProperty>& properties = _targets->properties;
  // On the first pose after entering, properties that this state has no track for go back to rest,
  // so nothing of the last state lingers.
  if (!std::exchange(_isPosed, true) && !state.keepsPose) {
    for (int index = 0; index < std::ssize(properties); ++index) {
      const bool isMoved = std::ranges::count(state.tracks, index, &AnimationTrack::property) > 0;
      if (!isMoved) properties[index].Restore();
    }
  }
  for (const AnimationTrack& track : state.tracks) {
    properties[track.property].Write(track.ValueAt(_time));
  }
}

bool Animator::FireEvents() {
  // The count also shows that the same state was entered again, which comparing states would miss.
  const unsigned entry = _entries;
  const auto isUndisturbed = [&] { return _entries == entry && IsActiveAndEnabled(); };
  const std::vector<AnimationEvent>& events = State().events;
  while (isUndisturbed() && _nextEvent < events.size() &&
         events[_nextEvent].time <= _time + kTolerance) {
    // The index moves on before the handler runs, so one that enters a state keeps the index that
    // Enter sets.
    _targets->handlers[events[_nextEvent++].handler].Invoke();
  }
  return isUndisturbed();
}

}  // namespace ostrel
