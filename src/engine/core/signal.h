// A list of callbacks that are called at once, in the order in which they subscribed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/bind.h"
#include "engine/core/subscription.h"

namespace ostrel {
namespace detail {

class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = default;

  // Ends every subscription.
  void Clear();
  bool HasSubscribers() const;

 protected:
  Subscription Add(std::shared_ptr<Slot> slot);
  void ForEach(const std::function<void(Slot&)>& call) const;

 private:
  // Replaced rather than changed, so that an emission under way keeps the list it began with.
  std::shared_ptr<const std::vector<std::shared_ptr<Slot>>> _slots;
};

}  // namespace detail

// A callback may emit again, subscribe (it hears the next emission) and unsubscribe anybody. What
// it throws is reported, and the others are still called.
template <class... Args>
class Signal : public detail::SignalBase {
 public:
  // `function` takes the signal's arguments, or none.
  template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
  Subscription Subscribe(Owner owner, Function function) {
    auto slot = std::make_shared<Callback>(std::move(owner));
    slot->function = [function = std::move(function)](const Args&... args) mutable {
      CallWithOptionalArguments(function, args...);
    };
    return Add(std::move(slot));
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Subscription Subscribe(T* object, Method method) {
    return Subscribe(Owner(object), Bind(object, method));
  }

  void Emit(const Args&... args) const {
    ForEach([&](detail::Slot& slot) { static_cast<Callback&>(slot).function(args...); });
  }

 private:
  struct Callback : detail::Slot {
    using Slot::Slot;
    std::function<void(const Args&...)> function;
  };
};

}  // namespace ostrel
