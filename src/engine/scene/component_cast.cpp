#include "engine/scene/component_cast.h"

#include <utility>

namespace ostrel {

std::ptrdiff_t detail::CastCache::Add(const std::type_info* type, std::ptrdiff_t offset) {
  // At most half full, so that a look-up soon meets its class or an empty slot. The first table
  // has room for every class of the game, so that none grows while a live must not allocate.
  constexpr std::size_t kFirstSize = 2048;
  if (2 * (_count + 1) > _mask + 1) {
    const std::size_t oldSize = _mask ? _mask + 1 : 0;
    const std::size_t size = oldSize ? 2 * oldSize : kFirstSize;
    auto slots = std::exchange(_slots, std::make_unique<Slot[]>(size));
    _mask = size - 1;
    _count = 0;
    for (std::size_t slot = 0; slot < oldSize; ++slot) {
      if (slots[slot].type) Add(slots[slot].type, slots[slot].offset);
    }
  }
  std::size_t slot = Hash(type) & _mask;
  while (_slots[slot].type) slot = (slot + 1) & _mask;
  _slots[slot] = {type, offset};
  ++_count;
  return offset;
}

}  // namespace ostrel
