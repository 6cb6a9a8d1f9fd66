// Task<T>: work that waits. See "Lifetimes" in docs/architecture.md.
#pragma once

#include <concepts>
#include <coroutine>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/core/task_state.h"

namespace ostrel {

// A coroutine that returns a Task starts at once, runs to its first real wait and resumes on the
// main thread. The handle may be dropped (the work runs on, and an error is reported), copied, and
// awaited at any time; awaiting finished work loses no frame.
template <class T = void>
class Task {
 public:
  using State = detail::ValueState<T>;

  // A task that has already finished: `return {};` from a hook that has nothing to wait for.
  Task()
    requires std::is_void_v<T>
  = default;
  explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsDone() const { return !_state || _state->IsDone(); }
  // True after an error or a cancellation.
  bool HasFailed() const { return _state && _state->HasFailed(); }

  // The value of a finished task. Throws its error.
  T Result() const {
    if (_state) _state->RethrowError();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *_state->value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*_state->value);
    }
  }

  struct Awaiter {
    Task task;
    bool await_ready() const { return task.IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
      waiter.promise().Await(*task._state);
    }
    T await_resume() const { return task.Result(); }
  };
  Awaiter operator co_await() const { return {*this}; }

 private:
  std::shared_ptr<State> _state;
};

// Cancels the waits that will never end: those of tasks whose object has been destroyed, and those
// on a completion source that nobody holds any more.
void CancelStrandedTasks();

namespace detail {

template <class T>
struct Returning : Coroutine {
  using Coroutine::Coroutine;
  void return_value(T value) {
    static_cast<ValueState<T>&>(*_state).value.emplace(std::move(value));
  }
};

template <>
struct Returning<void> : Coroutine {
  using Coroutine::Coroutine;
  void return_void() const {}
};

template <class T, bool kPinsOwner>
struct Promise : Returning<T> {
  Promise()
    requires(!kPinsOwner)
      : Returning<T>(std::make_shared<ValueState<T>>(), nullptr) {}

  // A member coroutine's promise is handed `*this`.
  Promise(const Object& owner, const auto&...)
    requires kPinsOwner
      : Returning<T>(std::make_shared<ValueState<T>>(), &owner) {}

  Task<T> get_return_object() {
    this->_handle = std::coroutine_handle<Promise>::from_promise(*this);
    return Task<T>(std::static_pointer_cast<ValueState<T>>(this->_state));
  }
};

template <class T>
constexpr bool kBorrows =
    std::is_reference_v<T> || std::is_pointer_v<T> || std::is_same_v<T, std::string_view>;
template <class T, std::size_t kExtent>
constexpr bool kBorrows<std::span<T, kExtent>> = true;

// A lambda's own type is still incomplete inside its body.
template <class T>
concept ClassReference = std::is_reference_v<T> && requires { sizeof(std::remove_cvref_t<T>); };

template <class T>
concept PinnedOwner = ClassReference<T> && std::derived_from<std::remove_cvref_t<T>, Object>;

template <class T>
concept LastingOwner =
    ClassReference<T> && std::derived_from<std::remove_cvref_t<T>, OutlivesTasks>;

// The first parameter of a member function or a lambda is its object.
template <class First = int, class... Rest>
struct Parameters {
  static constexpr bool kPinsOwner = PinnedOwner<First>;
  static_assert(!kBorrows<First> || PinnedOwner<First> || LastingOwner<First>,
                "a coroutine outlives its call: it takes parameters by value, is never a "
                "lambda, and is a member only of an Object");
  static_assert(!(kBorrows<Rest> || ...),
                "a coroutine outlives its call: it takes parameters by value");
};

}  // namespace detail
}  // namespace ostrel

template <class T, class... Args>
struct std::coroutine_traits<ostrel::Task<T>, Args...> {
  using promise_type = ostrel::detail::Promise<T, ostrel::detail::Parameters<Args...>::kPinsOwner>;
};
