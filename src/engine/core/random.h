// The game's dice, seeded by the engine so that a headless run repeats. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace ostrel::Random {

void Seed(std::uint64_t seed);

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
// From 0 up to but not including 1.
float Value();

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)); i > 1; --i)
    std::swap(list[i - 1], list[Range(0, i)]);
}

}  // namespace ostrel::Random
