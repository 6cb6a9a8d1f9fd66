// A task that is finished by hand: the bridge from a callback to a wait.
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/task.h"

namespace ostrel {

// Copies share one task, so a callback captures the source by value:
//   const CompletionSource<bool> answer;
//   popup->SetCallbackClose([answer](CloseType type) { answer.SetResult(type == POSITIVE); });
//   co_return co_await answer.GetTask();
// The first outcome counts, and the waiters resume inside the call that sets it.
template <class T = void>
class CompletionSource {
 public:
  CompletionSource() : _shared(std::make_shared<Shared>()) {}

  Task<T> GetTask() const { return Task<T>(_shared->state); }
  bool IsDone() const { return _shared->state->IsDone(); }

  template <class... Value>
  void SetResult(Value&&... value) const {
    if (IsDone()) return;
    const auto state = _shared->state;
    if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }

  void SetError(std::exception_ptr error) const {
    if (IsDone()) return;
    const auto state = _shared->state;
    state->SetError(std::move(error));
    state->Finish();
  }

  void Cancel() const { SetError(std::make_exception_ptr(Cancelled())); }

 private:
  struct Shared {
    ~Shared() { state->MarkAbandoned(); }
    std::shared_ptr<detail::ValueState<T>> state = std::make_shared<detail::ValueState<T>>();
  };

  std::shared_ptr<Shared> _shared;
};

// A task that has already finished with `value`.
template <class T>
Task<T> TaskFrom(T value) {
  co_return value;
}

}  // namespace ostrel
