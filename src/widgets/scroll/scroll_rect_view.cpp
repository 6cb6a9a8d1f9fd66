#include "widgets/scroll/scroll_rect_view.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(ScrollRectView, cellPrefab, _emptyLayer);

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
  if (CellSize() <= 0) SetPrefabCellSize(Direction() == ScrollDirection::Vertical);
}

}  // namespace ostrel
