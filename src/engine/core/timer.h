// Callbacks on the frame clock. Each ends with its owner, whether that is active or not.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/subscription.h"
#include "engine/core/time.h"

namespace ostrel::Timer {

// Once, and never in the present frame.
Subscription After(Owner owner, double seconds, std::function<void()> callback,
                   Clock clock = Clock::Scaled);

// First after one period, and at most once a frame.
Subscription Every(Owner owner, double seconds, std::function<void()> callback,
                   Clock clock = Clock::Scaled);

Subscription EveryFrame(Owner owner, std::function<void()> callback);

// Calls back with what `read` gives now, and again in each frame in which that has changed.
template <class Read, class Callback>
Subscription Watch(Owner owner, Read read, Callback callback) {
  auto last = read();
  callback(std::as_const(last));
  return EveryFrame(std::move(owner), [read, callback, last]() mutable {
    auto value = read();
    if (value == last) return;
    last = std::move(value);
    callback(std::as_const(last));
  });
}

}  // namespace ostrel::Timer
