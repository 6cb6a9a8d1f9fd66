// The game's dice, seeded by the engine so that a headless run repeats. Not for secrets.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace ostrel::Random {

void Seed(std::uint64_t seed);
// The dice as they stand, and setting them back so: what is drawn after SetState is what was drawn
// after the State that it was given.
std::string State();
void SetState(const std::string& state);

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
