// A recycling list whose rows differ in length and in template.
#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/core/asset.h"
#include "engine/ui/scroll_cell.h"
#include "engine/ui/scroller.h"

namespace ostrel {

class RecyclingList;
class Template;

class RecyclingListSource {
 public:
  virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
  virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
  // Takes a cell with RecyclingList::GetCellView and fills it. The list does not loop, so the two
  // indices are equal.
  virtual Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) = 0;

 protected:
  ~RecyclingListSource() = default;
};

// `Position` is the offset in UI units, and `MaxOffset` the size of its range.
class RecyclingList : public Scroller {
  OSTREL_COMPONENT(RecyclingList, Scroller)

 public:
  // A cell has come into view and has its index.
  Signal<Ref<ScrollCell>> onCellShown;

  // Takes effect with the next ReloadData.
  void SetDataSource(Ref<RecyclingListSource> source) { _source = std::move(source); }
  // Asks the source anew for everything, and goes to `normalizedPosition`.
  void ReloadData(float normalizedPosition = 0);
  // Asks the source only for the rows beyond those that the list knows, which keep their lengths,
  // their cells and the offset. For a list that only grows at its end, such as a chat.
  void AppendData();
  // Asks the source only for the rows that now come before those that the list knows, in place of
  // its first `replaced` ones, and anew for the `renewed` rows after those. The other rows keep
  // their lengths and their cells, and stay where they were on screen. For a list that pages back
  // at its start.
  void PrependData(int replaced, int renewed = 0);
  void RefreshActiveCellViews();
  int RowCount() const { return static_cast<int>(_rows.size()); }

  // A free copy of `prefab`, made if there is none.
  template <class Cell>
  Ref<Cell> GetCellView(const AssetPtr<Template>& prefab) {
    return TakeCell(prefab).template As<Cell>();
  }
  // The same, taking first a free copy that `isLike` finds already showing what the row shows, so
  // that it need not load that again.
  template <class Cell>
  Ref<Cell> GetCellView(const AssetPtr<Template>& prefab,
                        const std::function<bool(const Cell&)>& isLike) {
    return TakeCell(prefab,
                    [&](const ScrollCell& cell) {
                      const auto* typed = dynamic_cast<const Cell*>(&cell);
                      return typed && isLike(*typed);
                    })
        .template As<Cell>();
  }
  template <class Cell>
  Ref<Cell> GetCellView(const Ref<Cell>& prefab) {
    return TakeCell(Ref<ScrollCell>(prefab)).template As<Cell>();
  }

  // The offset at which the row starts at the start of the viewport, whether or not it is in reach.
  float OffsetOfRow(int dataIndex) const;
  // `alignment` is where the row ends up in the viewport: 0 at the start, 1 at the end.
  void JumpToDataIndex(int dataIndex, float seconds = 0, std::function<void()> onComplete = {},
                       Ease ease = Ease::OutQuad, float alignment = 0);

 private:
  using Prefab = std::variant<Ref<ScrollCell>, AssetPtr<Template>>;

  struct Row {
    float start;
    float length;
  };
  struct Entry {
    Prefab prefab;
    Ref<ScrollCell> cell;
    bool isTaken = false;
  };

  float MeasureMaxOffset() override;
  void ShowContent() override;
  Ref<ScrollCell> TakeCell(const Prefab& prefab,
                           const std::function<bool(const ScrollCell&)>& isLike = {});
  Ref<ScrollCell> CellOfRow(int index);
  void FreeCellsOutside(int begin, int end);
  void ShowEmptyLayer();

  float _spacing = 0;
  float _paddingHead = 0;
  float _paddingTail = 0;
  // The parent of the cells. Unless the template names one, the list makes it.
  OptionalRef<Node> _container;
  // Shown while the source has no rows, once the list has asked it.
  OptionalRef<Node> _emptyLayer;

  Ref<RecyclingListSource> _source;
  std::vector<Row> _rows;
  std::vector<Entry> _pool;
};

}  // namespace ostrel
