/*
 * Spreads slot centres evenly around zero, with separate cases for one and two slots.
 */
#include "live/lanes/equally_spaced.h"

namespace ostrel::EquallySpaced {

Slots SplitEqually(int maxWidth, int count) {
  const float span = static_cast<float>(maxWidth) / static_cast<float>(count);
  const float half = static_cast<float>(maxWidth) * 0.5f;
  if (count == 1) return {{0}, span};
  // Two slots are half as wide as their share.
  if (count == 2) return {{-half * 0.5f, half * 0.5f}, span - half * 0.5f};

  Slots slots{.size = span};
  // A width of 900 with 3 slots gives centres at -300, 0 and 300.
  float centre = -(half + span * -0.5f);
  for (int i = 0; i < count; ++i, centre += span) slots.centres.push_back(centre);
  return slots;
}

}  // namespace ostrel::EquallySpaced
