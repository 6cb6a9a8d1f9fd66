// The cast of a component to a class or an interface, for what asks it of many components in every
// frame, as layout does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/component.h"

namespace ostrel {
namespace detail {

// Where the objects of each class of component keep their T, for one T and one thread. A failed
// dynamic_cast compares the names of the classes on its way, and layout asks every component of
// every node it visits whether it is a group, a source or a listener. No component inherits
// virtually, so a class puts its T at one distance from its Component.
class CastCache {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  using Cast = std::ptrdiff_t (*)(Component& component);

  std::ptrdiff_t Find(Component& component, Cast cast) {
    const std::type_info* type = &typeid(component);
    if (_mask) {
      for (std::size_t slot = Hash(type) & _mask;; slot = (slot + 1) & _mask) {
        if (_slots[slot].type == type) return _slots[slot].offset;
        if (!_slots[slot].type) break;
      }
    }
    return Add(type, cast(component));
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };

  static std::size_t Hash(const std::type_info* type) {
    return static_cast<std::size_t>(
        (reinterpret_cast<std::uintptr_t>(type) >> 4) * 0x9E3779B97F4A7C15ull >> 40);
  }
  std::ptrdiff_t Add(const std::type_info* type, std::ptrdiff_t offset);

  std::unique_ptr<Slot[]> _slots;
  std::size_t _mask = 0;
  std::size_t _count = 0;
};

}  // namespace detail

// dynamic_cast<T*>(&component), at the cost of a look-up once each class has been cast once.
template <class T>
T* ComponentAs(Component& component) {
  using Target = std::remove_const_t<T>;
  thread_local detail::CastCache cache;
  const std::ptrdiff_t offset = cache.Find(component, [](Component& any) {
    auto* found = dynamic_cast<Target*>(&any);
    return found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(&any)
                 : detail::CastCache::kNone;
  });
  if (offset == detail::CastCache::kNone) return nullptr;
  return reinterpret_cast<Target*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace ostrel
