// Splits a width into equal slots. Every lane and touch area stands where this puts it.
#pragma once

#include <vector>

namespace ostrel::EquallySpaced {

struct Slots {
  // From left to right, measured from the middle of the width.
  std::vector<float> centres;
  float size = 0;
};

Slots SplitEqually(int maxWidth, int count);

}  // namespace ostrel::EquallySpaced
