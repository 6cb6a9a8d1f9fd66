#include "engine/core/random.h"

#include <random>

namespace ostrel::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
  generator.seed(seed);
}

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) {
  return min + (max - min) * Value();
}

float Value() {
  constexpr int kFloatBits = 24;
  return static_cast<float>(generator() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace ostrel::Random
