// A value that tells its subscribers when it changes.
#pragma once

#include <utility>

#include "engine/core/signal.h"

namespace ostrel {

template <class T>
class ReactiveValue {
 public:
  ReactiveValue() = default;
  explicit ReactiveValue(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  // Setting an equal value tells nobody.
  void Set(T value) {
    if (!(value == _value)) SetAndNotify(std::move(value));
  }

  void SetAndNotify(T value) {
    _value = value;
    _changed.Emit(value);
  }

  // Calls back with the present value at once, and with every later one.
  template <class Target, class Callback>
  Subscription Subscribe(const Target& owner, Callback callback) {
    const auto bound = Bind(owner, std::move(callback));
    const Subscription subscription = _changed.Subscribe(owner, bound);
    bound(T(_value));
    return subscription;
  }

  // Only the later values.
  Signal<T>& Changed() { return _changed; }

 private:
  T _value{};
  Signal<T> _changed;
};

}  // namespace ostrel
