/*
 * Maps between scroll position, which runs from 0 to the entry count less one, and the entry at
 * the head of the viewport. GetIndexInView feeds the list's current measures to IndexInView, and
 * StepInView moves on from that result.
 */
#include "widgets/scroll/scroll_rect_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(ScrollRectView, cellPrefab, _emptyLayer);

int IndexInView(float position, float headPadding, float cellPitch, float areaWidth, int count) {
  if (count < 2 || cellPitch <= 0) return 0;
  const float n = static_cast<float>(count);
  // A list that fits does not scroll, and the formula would turn it the wrong way.
  if (n - areaWidth / cellPitch <= 0) return 0;
  // With 11 entries, a pitch of 100, no head padding and an area of 600, the divisor is 10 / 5 =
  // 2, so the end position 10 gives entry 5, the first of the last six.
  const float index =
      (position - headPadding / cellPitch) / ((n - 1) / (n - areaWidth / cellPitch));
  // Converting a NaN or an infinity to int is undefined, so this comes before the cast.
  if (!std::isfinite(index)) return 0;
  // The default rounding gives halves to the even neighbour.
  return std::clamp(static_cast<int>(std::nearbyint(static_cast<double>(index))), 0, count - 1);
}

int ScrollRectView::GetIndexInView(float areaWidth) const {
  return IndexInView(GetScroolPosition(), PaddingTop(), GetCellSize() + Spacing(), areaWidth,
                     DataCount());
}

void ScrollRectView::StepInView(int step, float areaWidth) {
  const int count = DataCount();
  if (count < 2) return;
  // Clamped after the step, so stepping back from entry 0 scrolls to 0 again.
  const int index = std::clamp(GetIndexInView(areaWidth) + step, 0, count - 1);
  ScrollTo(index, kStepSeconds, Ease::InOutCubic, CellAlignment::Upper);
}

float ScrollRectView::GetScroolPositionMax() const {
  return itemList.empty() ? 0 : itemList.size() - 1;
}

Vec2 ScrollRectView::GetCellPrefabSizeDetal() {
  return Layout::PreferredSize(CellPrefab());
}

void ScrollRectView::SetPrefabCellSize(bool vertical) {
  SetCellSize(GetCellPrefabSizeDetal()[vertical ? 1 : 0]);
}

void ScrollRectView::AdoptPrefabSize() {
  // A cell size that is already positive wins over the prefab's.
  if (CellSize() <= 0) SetPrefabCellSize(Direction() == ScrollDirection::Vertical);
}

}  // namespace ostrel
