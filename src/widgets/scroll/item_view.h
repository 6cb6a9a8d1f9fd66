// What the list and the grid share: records, a selection, and scrolling to a record.
#pragma once

#include "engine/core/bind.h"
#include "engine/ui/cell_list.h"
#include "widgets/scroll/item_cell.h"

namespace ostrel {

// Where in the viewport a row ends up.
enum class CellAlignment { Upper, Middle, Lower };

// Shared by a view and its cells. Apart from the selection and the click, it is the screen's.
struct CellContext {
  int selectedIndex = -1;
  int selectedId = -1;
  int listCount = 0;
  int initCount = -1;
  Vec3 scale = Vec3::All(1);
  std::function<void(int)> onCellClicked;
};

class SelectableCell : public ItemCell {
  OSTREL_COMPONENT(SelectableCell, ItemCell)

 public:
  CellContext& Context() const { return *_context; }
  void SetContext(std::shared_ptr<CellContext> context) { _context = std::move(context); }
  bool IsSelected() const { return Index() >= 0 && Index() == _context->selectedIndex; }
  // For the cell's button: reports the row to the view's OnCellClicked.
  void OnClickCell();

 private:
  std::shared_ptr<CellContext> _context = std::make_shared<CellContext>();
};

template <class Lines>
class ItemView : public Lines {
 public:
  // Fills `itemList` and shows it.
  template <class Item>
  void SetItems(std::vector<Item> items) {
    UpdateContents(MakeCellItems(std::move(items)));
  }
  // After changing a record, call RefreshView.
  template <class Item>
  Item& ItemAt(int index) const {
    return ItemAs<Item>(*_shown.at(index));
  }

  void UpdateContents(CellItems items) {
    itemList = std::move(items);
    UpdateData();
  }
  void UpdateData() { UpdateData(itemList); }
  // Leaves `itemList` as it is.
  void UpdateData(CellItems items) {
    Prepare();
    _shown = std::move(items);
    if (_emptyLayer) _emptyLayer->SetActive(_shown.empty());
    this->SetItemCount(DataCount());
  }
  void ReloadData(bool toTop = false) {
    UpdateData();
    if (toTop) ScrollToTop();
  }
  void RefreshView() { this->Refresh(); }
  int DataCount() const { return static_cast<int>(_shown.size()); }

  CellContext& GetContext() const { return *_context; }
  void OnCellClicked(std::function<void(int)> callback) {
    _context->onCellClicked = std::move(callback);
  }
  void UpdateSelection(int index) {
    if (std::exchange(_context->selectedIndex, index) != index) RefreshView();
  }

  // These three also select the row.
  void ScrollTo(int index, float duration, Ease easing = Ease::OutCubic,
                CellAlignment alignment = CellAlignment::Middle) {
    ScrollToCell(index, duration, easing, GetAlignment(alignment));
  }
  void ScrollToCell(int index, float duration, Ease easing, float alignment) {
    UpdateSelection(index);
    this->ScrollToItem(index, duration, easing, alignment);
  }
  void JumpTo(int index, CellAlignment alignment = CellAlignment::Middle) {
    UpdateSelection(index);
    this->JumpToItem(index, GetAlignment(alignment));
  }
  void ScrollToTop() { this->SetPosition(0); }
  static float GetAlignment(CellAlignment alignment) {
    return alignment == CellAlignment::Upper ? 0 : alignment == CellAlignment::Lower ? 1 : 0.5f;
  }

  float PaddingTop() const { return this->PaddingHead(); }
  void SetPaddingTop(float padding) { this->SetPaddingHead(padding); }
  float PaddingBottom() const { return this->PaddingTail(); }
  void SetPaddingBottom(float padding) { this->SetPaddingTail(padding); }

  Node& CellPrefab() {
    if (!cellPrefab) cellPrefab = TakeCellPrefab(this->GetNode());
    return cellPrefab->GetNode();
  }
  // Also those that wait to be used.
  template <class T>
  std::vector<Ref<T>> GetCellPool() const {
    return this->GetNode().template GetComponentsInChildren<T>(true);
  }

  CellItems itemList;
  // Unless the template names one, the cell that is written inside the view.
  OptionalRef<ItemCell> cellPrefab;

 protected:
  // A view without a cell size takes that of its cell.
  virtual void AdoptPrefabSize() = 0;

  // Shown once the view has been given no records.
  OptionalRef<Node> _emptyLayer;

 private:
  void Awake() override { Prepare(); }
  void Prepare() {
    if (std::exchange(_isPrepared, true)) return;
    CellPrefab().SetActive(false);
    AdoptPrefabSize();
  }

  Ref<ScrollCell> MakeCell(const Ref<Node>& parent) override {
    const auto cell = CellPrefab().Clone(parent)->template GetComponent<SelectableCell>();
    cell->SetContext(_context);
    return cell;
  }
  void UpdateCell(ScrollCell& cell, int index) override {
    static_cast<ItemCell&>(cell).UpdateContent(std::shared_ptr(_shown.at(index)));
  }

  std::shared_ptr<CellContext> _context = std::make_shared<CellContext>();
  CellItems _shown;
  bool _isPrepared = false;
};

// Compiled once, in item_view.cpp.
extern template class ItemView<CellList>;
extern template class ItemView<CellGrid>;

}  // namespace ostrel
