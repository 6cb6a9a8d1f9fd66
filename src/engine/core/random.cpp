/*
 * Draws all numbers from one generator, so the same seed and the same order of calls repeat a run.
 */
#include "engine/core/random.h"

#include <random>
#include <sstream>

namespace ostrel::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions.
std::mt19937_64 generator;

}  // namespace

void Seed(std::uint64_t seed) {
  generator.seed(seed);
}

std::string State() {
  std::ostringstream state;
  state << generator;
  return state.str();
}

void SetState(const std::string& state) {
  std::istringstream(state) >> generator;
}

int Range(int min, int max) {
  // An empty range draws nothing, so the sequence does not advance.
  if (max <= min) return min;
  // In 64 bits, since the span can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

float Range(float min, float max) {
  return min + (max - min) * Value();
}

float Value() {
  constexpr int kFloatBits = 24;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(generator() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace ostrel::Random
