// A signal to which a template can also bind handlers: <button click="OnClickListen"/>.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

namespace ostrel {

class Component;
struct HandlerInfo;

using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

// A registered method of one component, as a template names it: "OnClick" or "OnClickTab(2)".
struct HandlerBinding {
  Ref<Component> target;
  const HandlerInfo* handler = nullptr;
  // What stood in the parentheses. Without them, the handler is given the event's own value.
  std::optional<std::string> argument;

  std::string_view Name() const;
  // Does nothing once the target is destroyed, and reports what the handler throws.
  void Invoke(const HandlerArgument& value = {}) const;
};

struct EventBindings {
  std::vector<HandlerBinding> bindings;
};

// The bound handlers are called first, then the subscribers.
template <class... Args>
class Event : public Signal<Args...>, public EventBindings {
 public:
  void Emit(const Args&... args) const {
    for (const HandlerBinding& binding : bindings) {
      if constexpr (sizeof...(Args) == 1 && std::is_constructible_v<HandlerArgument, Args...>) {
        binding.Invoke(HandlerArgument(args...));
      } else {
        binding.Invoke();
      }
    }
    Signal<Args...>::Emit(args...);
  }
};

}  // namespace ostrel
