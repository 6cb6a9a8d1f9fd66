// The machinery behind Task: the outcome that handles share, and the part of a coroutine that the
// engine keeps track of. Game code uses task.h.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace ostrel::detail {

class Coroutine;

class TaskState {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  // Reports an error that nobody looked at.
  ~TaskState();

  bool IsDone() const { return _isDone; }
  bool HasFailed() const { return _isDone && _error; }
  void RethrowError();

  void SetError(std::exception_ptr error) { _error = std::move(error); }
  // Resumes the waiters in the order in which they came. The caller keeps the state alive.
  void Finish();

  // Notes that nothing is left that could finish the task.
  void MarkAbandoned() { _isAbandoned = true; }

 private:
  friend class Coroutine;

  std::exception_ptr _error;
  std::vector<Coroutine*> _waiters;
  Coroutine* _producer = nullptr;
  bool _isDone = false;
  bool _isErrorSeen = false;
  bool _isAbandoned = false;
};

template <class T>
struct ValueState : TaskState {
  std::optional<T> value;
};

template <>
struct ValueState<void> : TaskState {};

class Coroutine {
 public:
  struct FinalAwaiter : std::suspend_always {
    Coroutine& coroutine;
    void await_suspend(std::coroutine_handle<>) const noexcept { coroutine.End(); }
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {{}, *this}; }
  void unhandled_exception() { _state->SetError(std::current_exception()); }

  void Await(TaskState& state);

  static void CancelStranded();
  static void FreeAll();

 protected:
  Coroutine(std::shared_ptr<TaskState> state, const Object* owner);
  ~Coroutine();

  std::shared_ptr<TaskState> _state;
  std::coroutine_handle<> _handle;

 private:
  friend class TaskState;

  void End();
  void StopWaiting();
  bool IsStranded() const;

  std::shared_ptr<const void> _pin;
  const Object* _owner;
  TaskState* _awaited = nullptr;
  bool _isDoomed = false;
  Coroutine* _older = nullptr;
  Coroutine* _newer = nullptr;
};

}  // namespace ostrel::detail
