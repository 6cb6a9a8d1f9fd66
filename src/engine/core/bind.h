// Callbacks that are safe to hand away: they do nothing once their owner is destroyed.
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace ostrel {

// Calls `function` with the arguments, or with none if it takes none. A result is dropped, so a
// task that it starts runs on.
template <class Function, class... Args>
void CallWithOptionalArguments(Function& function, Args&&... args) {
  if constexpr (std::is_invocable_v<Function&, Args...>) {
    function(std::forward<Args>(args)...);
  } else {
    function();
  }
}

template <class T, class Method, class... Args>
void CallMethod(T* object, Method method, Args&&... args) {
  if constexpr (std::is_invocable_v<Method, T*, Args...>) {
    (object->*method)(std::forward<Args>(args)...);
  } else {
    (object->*method)();
  }
}

// popup->SetCallbackPositive(Bind(this, [this, id] { Select(id); }));
template <class Function>
  requires(!std::is_member_function_pointer_v<Function>)
auto Bind(Owner owner, Function function) {
  return [owner = std::move(owner), function = std::move(function)](auto&&... args) {
    if (owner.IsAlive()) CallWithOptionalArguments(function, std::forward<decltype(args)>(args)...);
  };
}

// popup->SetCallbackPositive(Bind(this, &DeckPage::OnDecide));
template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
auto Bind(T* object, Method method) {
  return [owner = Owner(object), object, method](auto&&... args) {
    if (owner.IsAlive()) CallMethod(object, method, std::forward<decltype(args)>(args)...);
  };
}

}  // namespace ostrel
