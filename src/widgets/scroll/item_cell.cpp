/*
 * Makes a cell's updates take turns and finds the cell inside a view's template.
 */
#include "widgets/scroll/item_cell.h"

#include "engine/core/scoped.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(ItemCell);

Task<> ItemCell::LockWait() {
  _permit = co_await _semaphore.Acquire();
}

Task<> ItemCell::RunLocked(std::function<Task<>()> update) {
  const int thisUpdate = ++_updateCount;
  co_await LockWait();
  const ScopeExit release([this] { ReleaseWait(); });
  // If update 1 holds the lock while 2 and 3 wait, 2 finds the count at 3 and is skipped, then 3
  // runs. The number is therefore taken before the wait.
  if (thisUpdate == _updateCount) co_await update();
}

Ref<ItemCell> TakeCellPrefab(const Node& view) {
  const Ref<ItemCell> prefab = view.GetComponentInChildren<ItemCell>(true);
  if (!prefab) throw std::logic_error(view.Path() + " holds no cell");
  prefab->SetActive(false);
  return prefab;
}

}  // namespace ostrel
