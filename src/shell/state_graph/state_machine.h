// Runs states one at a time on the frame loop, and moves on when a transition's condition holds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class BaseNode;

// Each step ends at once unless a state overrides it.
class IState {
 public:
  virtual void Init(BaseNode& node) = 0;
  virtual Task<> OnEnter(CancellationToken /*ct*/) { return {}; }
  virtual Task<> OnUpdate(CancellationToken /*ct*/) { return {}; }
  virtual Task<> OnExit(CancellationToken /*ct*/) { return {}; }

 protected:
  ~IState() = default;
};

// A state that is a plain object. BaseStateComponent is one that lies on a node.
class BaseState : public Object, public IState {
 public:
  void Init(BaseNode& node) override;

 protected:
  Ref<BaseNode> _graphNode;
};

struct BaseCondition {
  Ref<BaseNode> NextNode;
  // Without one, the transition is only taken when it is forced.
  std::function<bool()> ConditionCheckCallback;
  std::string TransitionId;
  bool isNegative = false;
  // A state sets it to leave at once.
  bool isForceTransition = false;
};

class BaseNode : public Object {
 public:
  // A node without a state only waits for its conditions.
  BaseNode(std::string id, Ref<IState> state) : Id(std::move(id)), _state(std::move(state)) {}

  // Gives the node to go on with.
  Task<Ref<BaseNode>> Start();
  void Stop() { _run.Cancel(); }
  void Pause() { _isUpdate = false; }
  void Resume() { _isUpdate = true; }

  // False when a condition has that transition id already.
  bool TryAddCondition(BaseCondition condition);
  // The first that is forced or holds, or null.
  const BaseCondition* CheckCondition() const;

  const std::string Id;
  std::vector<BaseCondition> conditions;

 private:
  Ref<IState> _state;
  bool _isUpdate = true;
  CancellationSource _run;
};

class StateMachine : public Object {
 public:
  enum class State { STOP, START, PAUSE };

  BaseNode& AddNode(std::string id, Ref<IState> state);
  // The first of that id; empty when there is none.
  Ref<BaseNode> FindNode(std::string_view id) const;

  void Start();
  // The next start is at the entry node.
  void Stop();
  void Pause();
  void Resume();

  State CurrentState() const { return _currentState; }
  const Ref<BaseNode>& CurrentNode() const { return _currentNode; }

  Ref<BaseNode> EntryNode;

 private:
  Task<> Run();

  std::vector<std::shared_ptr<BaseNode>> _nodes;
  Ref<BaseNode> _currentNode;
  State _currentState = State::STOP;
  int _runCount = 0;
  CancellationSource _stop;
};

}  // namespace ostrel
