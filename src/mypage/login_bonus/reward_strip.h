// Where the arrows take a strip of reward cells. A position is the content's x: 0 shows the strip's
// left end, and it falls as the strip moves on.
#pragma once

namespace ostrel {

struct RewardStrip {
  float ContentWidth() const;
  // The position that shows the right end.
  float ScrollMax() const { return viewWidth - ContentWidth(); }
  bool IsScroll() const { return ScrollMax() < 0; }

  // Each goes on by at most one cell, to where a cell's edge meets the view's on that side.
  float NextRight(float x) const;
  float NextLeft(float x) const;

  int count = 0;
  float cellWidth = 0;
  float spacing = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  float viewWidth = 0;
};

}  // namespace ostrel
