/*
 * Drives a graph of nodes as nested coroutines: StateMachine::Run awaits one node's Start, which
 * enters, updates and leaves its state and then gives the next node. An empty next node ends the
 * run. Stopping works through cancellation tokens, and pausing through flags that are read between
 * steps.
 */
#include "shell/state_graph/state_machine.h"

#include <algorithm>

#include "engine/core/scoped.h"
#include "engine/core/wait.h"

namespace ostrel {

void BaseState::Init(BaseNode& node) {
  _graphNode = node;
}

Task<Ref<BaseNode>> BaseNode::Start() {
  _isUpdate = true;
  const CancellationToken ct = _run.Renew();
  // A force left from an earlier visit must not count; one set during OnEnter does.
  for (BaseCondition& condition : conditions) condition.isForceTransition = false;
  if (_state) {
    _state->Init(*this);
    co_await _state->OnEnter(ct);
  }

  ct.ThrowIfCancelled();
  // Checked before the first frame, so a node whose condition already holds leaves without an
  // OnUpdate.
  const BaseCondition* taken = CheckCondition();
  while (!taken) {
    do {
      co_await NextFrame(ct);
    } while (!_isUpdate);
    if (_state) co_await _state->OnUpdate(ct);
    ct.ThrowIfCancelled();
    taken = CheckCondition();
  }

  // Copied before OnExit, because taken points into conditions, and a TryAddCondition there could
  // move them.
  const Ref<BaseNode> next = taken->NextNode;
  if (_state) co_await _state->OnExit(ct);
  ct.ThrowIfCancelled();
  co_return next;
}

bool BaseNode::TryAddCondition(BaseCondition condition) {
  if (std::ranges::count(conditions, condition.TransitionId, &BaseCondition::TransitionId) > 0)
    return false;
  conditions.push_back(std::move(condition));
  return true;
}

const BaseCondition* BaseNode::CheckCondition() const {
  for (const BaseCondition& condition : conditions) {
    const auto& check = condition.ConditionCheckCallback;
    // A check that gives false holds when isNegative is true. Forcing ignores both, and list order
    // decides between several that hold.
    if (condition.isForceTransition || (check && check() != condition.isNegative))
      return &condition;
  }
  return nullptr;
}

BaseNode& StateMachine::AddNode(std::string id, Ref<IState> state) {
  return *_nodes.emplace_back(std::make_shared<BaseNode>(std::move(id), std::move(state)));
}

Ref<BaseNode> StateMachine::FindNode(std::string_view id) const {
  const auto found = std::ranges::find(_nodes, id, &BaseNode::Id);
  return found == _nodes.end() ? nullptr : Ref<BaseNode>(*found);
}

void StateMachine::Start() {
  if (_currentState != State::STOP) return;
  if (!_currentNode) _currentNode = EntryNode;
  if (_currentNode) Run();
}

Task<> StateMachine::Run() {
  _currentState = State::START;
  const ScopeExit stop([this, thisRun = ++_runCount] {
    // After a Stop and a new Start, the old run may end late. Run 1 then sees a count of 2 and
    // leaves the state of run 2 alone.
    if (thisRun == _runCount) _currentState = State::STOP;
  });
  while (const Ref<BaseNode> next = co_await _currentNode->Start()) {
    _currentNode = next;
    // A pause that came while a state was leaving holds for the next one.
    co_await WaitUntil([&] { return _currentState != State::PAUSE; }, _stop.Token());
  }
}

void StateMachine::Stop() {
  if (_currentState == State::STOP) return;
  // This ends a run that waits between nodes; the node's own Stop ends one inside a node.
  _stop.Renew();
  _currentNode->Stop();
  _currentNode = EntryNode;
  _currentState = State::STOP;
}

void StateMachine::Pause() {
  if (_currentState != State::START) return;
  _currentState = State::PAUSE;
  _currentNode->Pause();
}

void StateMachine::Resume() {
  if (_currentState != State::PAUSE) return;
  _currentState = State::START;
  _currentNode->Resume();
}

}  // namespace ostrel
