// Plays the keyframed states that a template declares. docs/animation.md has the grammar.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace ostrel {

struct AnimatorGraph;
struct AnimatorState;
struct AnimatorTargets;
struct AnimatorTransition;

// It starts its first state afresh whenever it becomes active and enabled, unless its speed is 0.
class Animator : public Component {
  OSTREL_COMPONENT(Animator, Component)

 public:
  Animator();
  ~Animator() override;

  // A trigger stays set until a transition uses it; triggers are used in the order of setting. One
  // that no transition names is reported as a warning.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool HasTrigger(std::string_view trigger) const;

  // A parameter that was never set is 0.
  void SetInt(std::string_view parameter, int value);
  int GetInt(std::string_view parameter) const;

  // Jumps to `normalizedTime` (0 to 1) of a state and poses the nodes at once, without the events
  // before it. With a speed of 0 it stays there. Throws for an unknown state.
  void Play(std::string_view state, float normalizedTime = 0);
  // Plays the current state again from its start.
  void Replay();

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  std::string_view StateName() const;
  // False at the end of a state that does not loop, and while inactive.
  bool IsPlaying() const;
  // Whether it is on its way through a state that ends, as a slide from one place to another: what
  // it moves is passing, not standing where it is.
  bool IsUnderWay() const;

  void Configure(const Element& element, FieldContext& context) override;
  void CopyFrom(const Component& original, const CloneMap& map) override;

 protected:
  void OnEnable() override;

 private:
  friend class AnimationSystem;

  const AnimatorState& State() const;
  void Enter(int state, float time = 0);
  void Advance();
  bool FollowTransitions(bool isAtEnd);
  const AnimatorTransition* FindTransition(std::string_view trigger, bool isAtEnd) const;
  void Pose();
  // False when a handler has stopped or redirected the animator.
  bool FireEvents();
  void KeepRoomForTriggers();

  // Different triggers that wait at once; seldom more than one.
  static constexpr std::size_t kTriggersKept = 2;

  float _speed = 1;
  Clock _clock = Clock::Scaled;

  std::shared_ptr<const AnimatorGraph> _graph;
  std::unique_ptr<AnimatorTargets> _targets;
  std::vector<std::string> _triggers;
  std::map<std::string, int, std::less<>> _ints;
  // Transitions from any state that only compare numbers are tried once for each change.
  bool _areIntsFresh = true;

  int _state = 0;
  float _time = 0;
  std::size_t _nextEvent = 0;
  bool _isPosed = false;
  // Counts entries, to notice one that a handler caused.
  unsigned _entries = 0;
};

}  // namespace ostrel
