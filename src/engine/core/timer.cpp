/*
 * Keeps timers in one list and, in the Waits phase of each frame, runs those whose deadline has
 * passed. After and Every build an entry from an owner and a deadline, and the Subscription they
 * return is made from that shared entry. EveryFrame is a repeat with period zero.
 */
#include "engine/core/timer.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace ostrel::Timer {
namespace {

struct Entry : detail::Slot {
  Deadline deadline;
  std::optional<double> period;
  std::function<void()> callback;
};

class TimerSystem : public System {
 public:
  Subscription Add(Entry entry) {
    return Subscription(_entries.emplace_back(std::make_shared<Entry>(std::move(entry))));
  }

  void OnFrame(FramePhase phase) override {
    if (phase != FramePhase::Waits) return;
    // By index, since a callback may add timers.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      // Stays valid when a callback grows the list, since only the pointers move.
      Entry& entry = *_entries[i];
      if (!entry.IsActive() || !entry.deadline.HasPassed()) continue;
      // Settled before the callback runs, so a one-shot is already spent by then.
      if (entry.period) {
        entry.deadline.Repeat(*entry.period);
      } else {
        entry.isCancelled = true;
      }
      RunGuarded(entry.callback);
    }
    // Erasing only after the loop keeps its indices right.
    std::erase_if(_entries, [](const auto& entry) { return !entry->IsActive(); });
  }

 private:
  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace

Subscription After(Owner owner, double seconds, std::function<void()> callback, Clock clock) {
  return GetSystem<TimerSystem>().Add(
      {detail::Slot(std::move(owner)), Deadline(seconds, clock), {}, std::move(callback)});
}

Subscription Every(Owner owner, double seconds, std::function<void()> callback, Clock clock) {
  return GetSystem<TimerSystem>().Add(
      {detail::Slot(std::move(owner)), Deadline(seconds, clock), seconds, std::move(callback)});
}

Subscription EveryFrame(Owner owner, std::function<void()> callback) {
  return Every(std::move(owner), 0, std::move(callback));
}

}  // namespace ostrel::Timer
