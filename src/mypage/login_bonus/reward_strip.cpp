/*
 * Each arrow tries cell-edge positions starting from the end it heads for, and takes the first
 * within one step of x.
 */
#include "mypage/login_bonus/reward_strip.h"

#include <algorithm>

namespace ostrel {

float RewardStrip::ContentWidth() const {
  return paddingLeft + count * cellWidth + std::max(count - 1, 0) * spacing + paddingRight;
}

float RewardStrip::NextRight(float x) const {
  if (x - cellWidth - paddingRight <= ScrollMax()) return ScrollMax();
  const float step = cellWidth + spacing;
  for (int cell = 0; cell < count; ++cell) {
    const float stop = std::min(ScrollMax() + cellWidth + paddingRight + cell * step, 0.0f);
    // Five cells of 100, spacing 10, no padding, view 300: from 0, the stop -140 is past -110, so
    // -30 is returned.
    if (stop >= x - step) return stop;
  }
  return 0;
}

float RewardStrip::NextLeft(float x) const {
  if (x + cellWidth + paddingLeft >= 0) return 0;
  const float step = cellWidth + spacing;
  for (int cell = 0; cell < count; ++cell) {
    const float stop = -(cellWidth + paddingLeft + cell * step);
    if (stop <= ScrollMax()) break;
    if (stop <= x + step) return stop;
  }
  return 0;
}

}  // namespace ostrel
