// What the cells of lists, grids and pagers share: their records, and the lock of their updates.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/semaphore.h"
#include "engine/ui/scroll_cell.h"

namespace ostrel {

// The record of one row. A screen may derive from it, or hand `SetItems` values of any type.
struct CellItemData {
  CellItemData() = default;
  explicit CellItemData(int index) : index(index) {}
  virtual ~CellItemData() = default;

  int index = 0;
};

using CellItems = std::vector<std::shared_ptr<CellItemData>>;

template <class Item>
struct BoxedItem : CellItemData {
  explicit BoxedItem(Item value) : value(std::move(value)) {}
  Item value;
};

// Numbers the records in order.
template <class Item>
CellItems MakeCellItems(std::vector<Item> values) {
  CellItems items;
  items.reserve(values.size());
  for (Item& value : values) {
    using Record = std::conditional_t<std::derived_from<Item, CellItemData>, Item, BoxedItem<Item>>;
    items.push_back(std::make_shared<Record>(std::move(value)));
    items.back()->index = static_cast<int>(items.size()) - 1;
  }
  return items;
}

// Throws std::bad_cast for a record of another type.
template <class Item>
Item& ItemAs(CellItemData& data) {
  if constexpr (std::derived_from<Item, CellItemData>) {
    return dynamic_cast<Item&>(data);
  } else {
    return dynamic_cast<BoxedItem<Item>&>(data).value;
  }
}

class ItemCell : public ScrollCell {
  OSTREL_COMPONENT(ItemCell, ScrollCell)

 public:
  virtual void UpdateContent(const std::shared_ptr<CellItemData>& /*itemData*/) {}

  // A cell may be handed a new row while an update still waits. With the lock they take turns, and
  // the last row wins.
  Task<> LockWait();
  void ReleaseWait() { _permit.reset(); }

 protected:
  // Holds the lock during `update`, however that ends. Skipped when a later one already waits.
  Task<> RunLocked(std::function<Task<>()> update);

  // A class that overrides this calls it.
  void OnDestroy() override { ReleaseWait(); }

 private:
  Semaphore _semaphore;
  Semaphore::Permit _permit;
  int _updateCount = 0;
};

// A cell for records of one type; see ListCell, GridCell and PagerCell.
template <class Cell, class Item>
class TypedCell : public Cell {
 public:
  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) final {
    _itemData = itemData;
    Show(item());
    this->RunLocked([this, itemData] { return LoadPictures(ItemAs<Item>(*itemData)); });
  }

  // The record that it shows.
  Item& item() const { return ItemAs<Item>(*_itemData); }
  bool HasItem() const { return _itemData != nullptr; }

 protected:
  virtual void Show(const Item& item) = 0;
  // Follows `Show`, under the cell's lock. Widgets that cancel their own loads need none.
  virtual Task<> LoadPictures(Item /*item*/) { return {}; }

 private:
  std::shared_ptr<CellItemData> _itemData;
};

// The cell that is written inside a view in its template, which is hidden from then on.
Ref<ItemCell> TakeCellPrefab(const Node& view);

}  // namespace ostrel
