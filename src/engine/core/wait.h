// What a task can wait for. A wait with a cancelled token throws Cancelled.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/time.h"

namespace ostrel {

Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int count, CancellationToken token = {});

// Lasts at least until the next frame.
Task<> Delay(double seconds, CancellationToken token = {});
Task<> Delay(double seconds, Clock clock, CancellationToken token = {});

// Asks `condition` now and then once a frame. Await it on the spot: the condition may then capture
// `this` and the coroutine's locals by reference.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Ends when all have ended, or with the first error or cancellation among them.
Task<> WhenAll(std::vector<Task<>> tasks);

// The same work without its value.
template <class T>
Task<> WithoutResult(Task<T> task) {
  co_await task;
}

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
  return WhenAll(std::vector<Task<>>{WithoutResult(std::move(tasks))...});
}

// The values of all, in their order. They run side by side, so this lasts as long as the slowest;
// it fails with the first error in their order.
template <class T>
Task<std::vector<T>> ValuesOf(std::vector<Task<T>> tasks) {
  std::vector<T> values;
  values.reserve(tasks.size());
  for (const Task<T>& task : tasks) values.push_back(co_await task);
  co_return values;
}

// Stops waiting for `task` when `token` is cancelled. The work itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
  co_await WaitUntil([&] { return task.IsDone(); }, token);
  co_return task.Result();
}

}  // namespace ostrel
