#include "engine/core/task_state.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/task.h"

namespace ostrel::detail {
namespace {

// The newest of all coroutines that have not ended; they form a list.
Coroutine* newest = nullptr;

}  // namespace

TaskState::~TaskState() {
  if (_error && !_isErrorSeen) ReportException(_error);
}

void TaskState::RethrowError() {
  // Only a stranded coroutine is resumed before its task has finished.
  if (!_isDone) throw Cancelled("the wait would never have ended");
  _isErrorSeen = true;
  if (_error) std::rethrow_exception(_error);
}

void TaskState::Finish() {
  _isDone = true;
  while (!_waiters.empty()) {
    Coroutine& waiter = *_waiters.front();
    waiter.StopWaiting();
    waiter._handle.resume();
  }
}

Coroutine::Coroutine(std::shared_ptr<TaskState> state, const Object* owner)
    : _state(std::move(state)), _pin(owner ? owner->Pin() : nullptr), _owner(owner) {
  _state->_producer = this;
  _older = std::exchange(newest, this);
  if (_older) _older->_newer = this;
}

Coroutine::~Coroutine() {
  StopWaiting();
  _state->_producer = nullptr;
  if (_older) _older->_newer = _newer;
  (_newer ? _newer->_older : newest) = _older;
}

void Coroutine::Await(TaskState& state) {
  state._waiters.push_back(this);
  _awaited = &state;
}

void Coroutine::StopWaiting() {
  if (_awaited) std::erase(std::exchange(_awaited, nullptr)->_waiters, this);
  _isDoomed = false;
}

// The frame goes first, so that whoever waits finds the coroutine's scoped guards undone. The pin
// goes last, since the parameters may still refer to the owner.
void Coroutine::End() {
  const auto state = _state;
  const auto pin = _pin;
  _handle.destroy();
  state->Finish();
}

bool Coroutine::IsStranded() const {
  return _awaited && (_awaited->_isAbandoned || (_owner && _owner->IsDestroyed()));
}

void Coroutine::CancelStranded() {
  for (Coroutine* coroutine = newest; coroutine; coroutine = coroutine->_older) {
    if (!coroutine->IsStranded()) continue;
    coroutine->_isDoomed = true;
    // A free function that works only for a stranded task is stranded with it.
    for (TaskState* state = coroutine->_awaited; state && state->_waiters.size() == 1;) {
      Coroutine* callee = state->_producer;
      if (!callee || callee->_owner || !callee->_awaited) break;
      callee->_isDoomed = true;
      state = callee->_awaited;
    }
  }
  // Newest first, so that callees unwind before their callers. Unwinding changes the list.
  for (Coroutine* coroutine = newest; coroutine;) {
    if (coroutine->_isDoomed) {
      coroutine->StopWaiting();
      coroutine->_handle.resume();
      coroutine = newest;
    } else {
      coroutine = coroutine->_older;
    }
  }
}

void Coroutine::FreeAll() {
  // First cut every link, so that a guard which finishes a task as it goes resumes nobody.
  for (Coroutine* coroutine = newest; coroutine; coroutine = coroutine->_older) {
    coroutine->StopWaiting();
  }
  while (newest) {
    const auto pin = newest->_pin;
    newest->_handle.destroy();
  }
}

}  // namespace ostrel::detail

namespace ostrel {

void CancelStrandedTasks() {
  detail::Coroutine::CancelStranded();
}

}  // namespace ostrel
