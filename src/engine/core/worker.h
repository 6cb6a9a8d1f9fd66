// Work that is too slow for the main thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/task.h"

namespace ostrel {
namespace detail {

Task<> RunOnWorker(std::function<void()> work);
void Dispose(std::function<void()> drop);

}  // namespace detail

// Runs `work` on a worker thread and resumes on the main thread with its result or its error, never
// inside this call. `work` captures by value and touches no node, task or store. On the virtual
// clock the next frame waits for it, so that a run is repeatable.
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work) {
  // The job is shared with the worker, which may outlast this wait.
  const auto job = std::make_shared<Work>(std::move(work));
  if constexpr (std::is_void_v<Result>) {
    co_await detail::RunOnWorker([job] { (*job)(); });
  } else {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await detail::RunOnWorker([job, result] { result->emplace((*job)()); });
    co_return std::move(**result);
  }
}

// Lets a worker destroy `garbage`, where that would stall the main thread: a large block goes back
// to the system page by page. Once the workers have stopped, or on a worker, it is destroyed at
// once.
template <class Garbage>
void DisposeOnWorker(Garbage garbage) {
  const auto held = std::make_shared<std::optional<Garbage>>(std::move(garbage));
  detail::Dispose([held] { held->reset(); });
}

}  // namespace ostrel
