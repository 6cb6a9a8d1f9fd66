#include "widgets/scroll/item_view.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(SelectableCell, OnClickCell);

void SelectableCell::OnClickCell() {
  // A copy, since the callback may replace itself.
  const auto onCellClicked = _context->onCellClicked;
  if (onCellClicked && Index() >= 0) onCellClicked(Index());
}

template class ItemView<CellList>;
template class ItemView<CellGrid>;

}  // namespace ostrel
