// The handle of a callback that a signal or a timer keeps.
#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace ostrel {
namespace detail {

struct Slot {
  explicit Slot(Owner owner) : owner(std::move(owner)) {}
  bool IsActive() const { return !isCancelled && owner.IsAlive(); }

  Owner owner;
  bool isCancelled = false;
};

}  // namespace detail

// Keep it only to end the callback before its owner ends; dropping it changes nothing.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}

  bool IsActive() const {
    const auto slot = _slot.lock();
    return slot && slot->IsActive();
  }

  void Cancel() const {
    if (const auto slot = _slot.lock()) slot->isCancelled = true;
  }

 private:
  std::weak_ptr<detail::Slot> _slot;
};

}  // namespace ostrel
