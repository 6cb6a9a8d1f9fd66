#include "engine/core/wait.h"

#include <memory>

#include "engine/core/completion_source.h"
#include "engine/core/engine.h"

namespace ostrel {
namespace {

using State = detail::ValueState<void>;

struct Wait {
  // Weak, so that a condition is never asked after the frame that it looks into has gone.
  std::weak_ptr<State> state;
  std::function<bool()> condition;
  CancellationToken token;

  // Returns whether the wait is over.
  bool Poll() const {
    const auto held = state.lock();
    if (!held) return true;
    try {
      token.ThrowIfCancelled();
      if (!condition()) return false;
    } catch (...) {
      held->SetError(std::current_exception());
    }
    held->Finish();
    return true;
  }
};

class WaitSystem : public System {
 public:
  void Add(Wait wait) { _waits.push_back(std::move(wait)); }

  void OnFrame(FramePhase phase) override {
    if (phase != FramePhase::Waits) return;
    // Waits that begin during the pass queue up behind those that remain.
    std::swap(_waits, _polled);
    std::erase_if(_polled, [](const Wait& wait) { return wait.Poll(); });
    std::ranges::move(_waits, std::back_inserter(_polled));
    _waits.clear();
    std::swap(_waits, _polled);
  }

 private:
  std::vector<Wait> _waits;
  std::vector<Wait> _polled;
};

Task<> CountDown(Task<> task, std::shared_ptr<std::size_t> remaining, CompletionSource<> all) {
  try {
    co_await task;
  } catch (...) {
    // Only the first error can be handed on; later ones are reported.
    if (all.IsDone()) throw;
    all.SetError(std::current_exception());
  }
  if (--*remaining == 0) all.SetResult();
}

}  // namespace

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
  auto state = std::make_shared<State>();
  Wait wait{state, std::move(condition), std::move(token)};
  if (!wait.Poll()) GetSystem<WaitSystem>().Add(std::move(wait));
  return Task<>(std::move(state));
}

Task<> NextFrame(CancellationToken token) {
  return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int count, CancellationToken token) {
  return WaitUntil([end = Time::FrameCount() + count] { return Time::FrameCount() >= end; },
                   std::move(token));
}

Task<> Delay(double seconds, CancellationToken token) {
  return Delay(seconds, Clock::Scaled, std::move(token));
}

Task<> Delay(double seconds, Clock clock, CancellationToken token) {
  return WaitUntil([deadline = Deadline(seconds, clock)] { return deadline.HasPassed(); },
                   std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  if (tasks.empty()) return {};
  const CompletionSource<> all;
  const auto remaining = std::make_shared<std::size_t>(tasks.size());
  for (Task<>& task : tasks) CountDown(std::move(task), remaining, all);
  return all.GetTask();
}

}  // namespace ostrel
