/*
 * Keeps subscribers in a shared list that is never changed in place: adding builds a new one, and
 * emitting walks the one it took at the start.
 */
#include "engine/core/signal.h"

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"

namespace ostrel::detail {

void SignalBase::Clear() {
  // Dropping the list is not enough: an emission under way still walks it, and checks each slot
  // before calling.
  ForEach([](Slot& slot) { slot.isCancelled = true; });
  _slots.reset();
}

bool SignalBase::HasSubscribers() const {
  return _slots && std::ranges::any_of(*_slots, &Slot::IsActive);
}

Subscription SignalBase::Add(std::shared_ptr<Slot> slot) {
  auto slots = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
  // Ended subscriptions are swept out only here.
  if (_slots) std::ranges::copy_if(*_slots, std::back_inserter(*slots), &Slot::IsActive);
  slots->push_back(slot);
  _slots = std::move(slots);
  return Subscription(slot);
}

void SignalBase::ForEach(const std::function<void(Slot&)>& call) const {
  const auto slots = _slots;
  if (!slots) return;
  for (const auto& slot : *slots) {
    if (slot->IsActive()) RunGuarded([&] { call(*slot); });
  }
}

}  // namespace ostrel::detail
