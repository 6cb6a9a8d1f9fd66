/*
 * Lays rows of differing lengths along one axis and keeps cells only for those in view.
 * ReloadData, AppendData and PrependData ask the source for lengths and fill `_rows`; Remeasure
 * then leads to ShowContent, which finds the visible rows, frees the cells of the others and
 * places the rest. For a row without a cell it calls the source, which gets one from the pool
 * through TakeCell. A cell belongs to a row by its index alone, so the indices must change along
 * with `_rows`.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/cell_view.h"

namespace ostrel {

OSTREL_REGISTER(RecyclingList, _spacing, _paddingHead, _paddingTail, _container, _emptyLayer);

void RecyclingList::ReloadData(float normalizedPosition) {
  // With no rows first, so that settling the viewport asks the source for none of the old ones.
  _rows.clear();
  FreeCellsOutside(0, 0);
  SettleLayout();

  std::vector<Row> rows;
  const int count = _source ? _source->GetNumberOfCells(*this) : 0;
  float start = _paddingHead;
  for (int i = 0; i < count; ++i) {
    rows.push_back({start, _source->GetCellViewSize(*this, i)});
    start += rows.back().length + _spacing;
  }
  _rows = std::move(rows);
  // `_maxOffset` is not up to date until Remeasure, so the new rows are measured directly. The
  // result is negative when they fall short of the viewport.
  JumpUnchecked(Clamp01(normalizedPosition) * std::max(MeasureMaxOffset(), 0.0f));
  Remeasure();
  ShowEmptyLayer();
}

void RecyclingList::AppendData() {
  const int count = _source ? _source->GetNumberOfCells(*this) : 0;
  if (count <= RowCount()) return;
  // With a head of 10, a spacing of 5 and rows of 50 and 30, the rows start at 10 and 65, and the
  // next one at 100.
  float start = _rows.empty() ? _paddingHead : _rows.back().start + _rows.back().length + _spacing;
  for (int i = RowCount(); i < count; ++i) {
    _rows.push_back({start, _source->GetCellViewSize(*this, i)});
    start += _rows.back().length + _spacing;
  }
  Remeasure();
  ShowEmptyLayer();
}

void RecyclingList::PrependData(int replaced, int renewed) {
  const int count = _source ? _source->GetNumberOfCells(*this) : 0;
  replaced = std::clamp(replaced, 0, RowCount());
  renewed = std::clamp(renewed, 0, RowCount() - replaced);
  const int firstKept = replaced + renewed;
  // With 10 known rows, 2 replaced, 1 renewed and a count of 13, `added` is 13 - 8 = 5. Old row 3,
  // the first one kept, becomes row 3 - 2 + 5 = 6, after 6 fresh ones.
  const int added = count - (RowCount() - replaced);
  if (firstKept == RowCount() || added < 0) {
    // Nothing stays that could keep its place.
    ReloadData(0);
    return;
  }
  SettleLayout();
  // The cells of the rows that stay follow them to their new indices.
  for (Entry& entry : _pool) {
    if (!entry.cell || entry.cell->Index() < 0) continue;
    if (entry.cell->Index() < firstKept) {
      entry.isTaken = false;
      entry.cell->SetIndex(-1);
    } else {
      entry.cell->SetIndex(entry.cell->Index() - replaced + added);
    }
  }
  // In place, since a long list pages back through thousands of rows: the kept rows move down
  // once, and the new ones are measured into the room before them.
  const int fresh = added + renewed;
  if (fresh > firstKept) {
    _rows.insert(_rows.begin(), fresh - firstKept, Row{});
  } else {
    _rows.erase(_rows.begin(), _rows.begin() + (firstKept - fresh));
  }
  float start = _paddingHead;
  for (int i = 0; i < fresh; ++i) {
    _rows[i] = {start, _source->GetCellViewSize(*this, i)};
    start += _rows[i].length + _spacing;
  }
  // The first kept row still has its old start here, and the early return above ensures that there
  // is one. If it moves from 100 to 340, an offset of 120 becomes 360, and the row stays at -20 in
  // the viewport.
  const float shift = start - _rows[fresh].start;
  for (int i = fresh; i < RowCount(); ++i) _rows[i].start += shift;
  JumpUnchecked(std::max(Offset() + shift, 0.0f));
  Remeasure();
  ShowEmptyLayer();
}

void RecyclingList::ShowEmptyLayer() {
  if (_emptyLayer) _emptyLayer->SetActive(_rows.empty());
}

void RecyclingList::RefreshActiveCellViews() {
  // Goes through a copy, since a cell may take further cells while it refreshes, and that can
  // reallocate the pool.
  for (const Entry& entry : std::vector(_pool)) {
    if (entry.isTaken && entry.cell) entry.cell->RefreshCellView();
  }
}

float RecyclingList::OffsetOfRow(int dataIndex) const {
  return _rows.empty() ? 0 : _rows[std::clamp(dataIndex, 0, RowCount() - 1)].start - _paddingHead;
}

void RecyclingList::JumpToDataIndex(int dataIndex, float seconds, std::function<void()> onComplete,
                                    Ease ease, float alignment) {
  SettleLayout();
  const float length = _rows.empty() ? 0 : _rows[std::clamp(dataIndex, 0, RowCount() - 1)].length;
  // The room that the row leaves free. In a view of 500 with paddings of 10, a row of 80 spares
  // 400, so an alignment of 0.5 puts it at 210, in the middle.
  const float spare = ViewLength() - _paddingHead - _paddingTail - length;
  ScrollToOffset(OffsetOfRow(dataIndex) - spare * alignment, seconds, ease, std::move(onComplete));
}

float RecyclingList::MeasureMaxOffset() {
  if (_rows.empty()) return 0;
  return _rows.back().start + _rows.back().length + _paddingTail - ViewLength();
}

void RecyclingList::ShowContent() {
  const auto endOf = [](const Row& row) { return row.start + row.length; };
  // The first row that ends beyond the offset; `end` is the first that starts at or past the far
  // edge. Both binary searches need starts and ends that rise with the index.
  const int begin = std::ranges::upper_bound(_rows, Offset(), {}, endOf) - _rows.begin();
  const int end =
      std::ranges::lower_bound(_rows, Offset() + ViewLength(), {}, &Row::start) - _rows.begin();
  // Freed before the loop, so that a cell leaving at one end can serve a row entering at the other
  // in the same pass.
  FreeCellsOutside(begin, end);

  // The source may reload the list while it fills a cell.
  for (int i = begin; i < end && i < RowCount() && _source; ++i) {
    const Row row = _rows[i];
    Node& node = CellOfRow(i)->GetNode();
    Vec2 size = node.SizeDelta();
    size[Axis()] = row.length;
    node.SetSizeDelta(size);
    PlaceInSlot(node, Axis(), row.start - Offset(), row.length);
  }
  for (const Entry& entry : _pool) {
    // Hidden only now, so that a cell reused in this pass is not switched off and on again.
    if (!entry.isTaken) entry.cell->SetActive(false);
  }
}

void RecyclingList::FreeCellsOutside(int begin, int end) {
  std::erase_if(_pool, [](const Entry& entry) { return !entry.cell; });
  for (Entry& entry : _pool) {
    if (entry.cell->Index() >= begin && entry.cell->Index() < end) continue;
    entry.isTaken = false;
    entry.cell->SetIndex(-1);
  }
}

Ref<ScrollCell> RecyclingList::CellOfRow(int index) {
  for (const Entry& entry : _pool) {
    if (entry.cell->Index() == index) return entry.cell;
  }
  // The index is set after the source has filled the cell, so GetCellView cannot read it from the
  // cell, while listeners of onCellShown can.
  const Ref<ScrollCell> cell = _source->GetCellView(*this, index, index);
  cell->SetIndex(index);
  onCellShown.Emit(cell);
  return cell;
}

Ref<ScrollCell> RecyclingList::TakeCell(const Prefab& prefab,
                                        const std::function<bool(const ScrollCell&)>& isLike) {
  Entry* free = nullptr;
  for (Entry& entry : _pool) {
    if (entry.isTaken || entry.prefab != prefab) continue;
    // The first free cell of this prefab is the fallback; the search goes on only for one that
    // `isLike` accepts.
    if (!free) free = &entry;
    if (!isLike || isLike(*entry.cell)) {
      free = &entry;
      break;
    }
  }
  if (free) {
    free->isTaken = true;
    free->cell->SetActive(true);
    return free->cell;
  }
  if (!_container) _container = MakeCellContainer(GetNode());
  const auto* original = std::get_if<Ref<ScrollCell>>(&prefab);
  const Ref<ScrollCell> cell =
      original ? Clone(*original, _container)
               : std::get<AssetPtr<Template>>(prefab)->Instantiate<ScrollCell>(_container);
  _pool.push_back({prefab, cell, true});
  cell->SetActive(true);
  cell->Initialize();
  return cell;
}

}  // namespace ostrel
