/*
 * Keeps a room's layout as a list of interiors, with a grid of cells that mirrors it for display,
 * and signals changes to both. Interiors come in from a loaded layout or one by one into free
 * space. A move starts with SetMoveTargetInterior, goes through any number of MoveTargetInterior
 * calls, and ends by release, removal or reset; there is one target at a time, so end a move
 * before starting the next. During a move the target stays in the list while its cells are
 * released. The list, not the grid, is what gets written out as JSON.
 */
#include "data/rules/room_display_data.h"

#include <algorithm>
#include <limits>

#include "data/common/appli_enum/rooms.h"
#include "data/master/constant_tables.h"
#include "data/master/room_tables.h"

namespace ostrel {

using AppliEnum::InteriorType;

RoomDisplayInteriorData::RoomDisplayInteriorData(InteriorType type, int masterId, int exceed,
                                                 int column, int row)
    : type(type), masterId(masterId), exceed(exceed), column(column), row(row) {
  // All bromides share one size from the constants, and `exceed` helps choose their frame. A room
  // item takes its size from its own row.
  if (type == InteriorType::BROMIDE) {
    columnCount = ConstantMasterAccessor::GetIntValue(ConstantId::kBromideColumns);
    rowCount = ConstantMasterAccessor::GetIntValue(ConstantId::kBromideRows);
    const auto frame = RoomBromideFrameMasterAccessor::GetBromideFrameDto(masterId, exceed);
    bromideFrameId = frame ? frame->id : 0;
  } else if (type == InteriorType::ROOMITEM) {
    if (const auto item = MasterDataAccessor::roomItem.Find(masterId)) {
      columnCount = item->width;
      rowCount = item->height;
    }
  }
}

RoomDisplayData::RoomDisplayData()
    : _displayColumnCount(ConstantMasterAccessor::GetIntValue(ConstantId::kRoomColumns)),
      _displayRowCount(ConstantMasterAccessor::GetIntValue(ConstantId::kRoomRows)) {
  // A negative constant becomes 0 and gives an empty grid. This has to precede the grid and the
  // loops, which use these sizes.
  _displayColumnCount = std::max(_displayColumnCount, 0);
  _displayRowCount = std::max(_displayRowCount, 0);
  _cellDataArray = RoomGrid<RoomCellRow>(_displayColumnCount, _displayRowCount, nullptr);
  for (int c = 0; c < _displayColumnCount; ++c) {
    for (int r = 0; r < _displayRowCount; ++r) {
      // Each cell gets an object of its own, because merging changes cells one by one.
      _cellDataArray(c, r) = std::make_shared<RoomDisplayCellData>(c, r, 1, 1);
    }
  }
}

// Compared by subtraction from the grid's size, so that no position or size that a text may hold
// can overflow.
bool RoomDisplayData::FitsInGrid(int column, int row, int columnCount, int rowCount) const {
  // On a grid 10 columns wide, an interior 3 wide fits up to column 7, since 10 - 3 = 7. The sizes
  // are checked first, so the differences are never negative.
  return column >= 0 && row >= 0 && columnCount >= 1 && rowCount >= 1 &&
         columnCount <= _displayColumnCount && rowCount <= _displayRowCount &&
         column <= _displayColumnCount - columnCount && row <= _displayRowCount - rowCount;
}

void RoomDisplayData::LoadFormationInfo(const RoomInfoUtil::FormationInfo& info) {
  ClearFormationData();
  // A layout comes from outside, and another player's may pile any number of entries on one cell.
  // Each cell holds one interior: an entry that would cover a taken cell is passed over, so that
  // the cells' records never conflict and a page loads no more pictures than it can show.
  RoomGrid<bool> taken(_displayColumnCount, _displayRowCount, false);
  const auto place = [&](InteriorType type, int masterId, int exceed, int column, int row) {
    auto data = std::make_shared<RoomDisplayInteriorData>(type, masterId, exceed, column, row);
    // Has to come before the loops, which index `taken` without a bounds check.
    if (!FitsInGrid(column, row, data->columnCount, data->rowCount)) return;
    // The whole area is checked before any of it is marked, so a refused entry leaves no marks
    // that would block later ones.
    for (int c = column; c < column + data->columnCount; ++c) {
      for (int r = row; r < row + data->rowCount; ++r) {
        if (taken(c, r)) return;
      }
    }
    for (int c = column; c < column + data->columnCount; ++c) {
      for (int r = row; r < row + data->rowCount; ++r) taken(c, r) = true;
    }
    AddInteriorData(std::move(data));
  };
  // Earlier entries win a contested cell, and room items are placed before bromides, so a bromide
  // never displaces an item.
  for (const auto& item : info.roomItems) {
    if (!MasterDataAccessor::roomItem.Find(item.roomItemId)) continue;
    place(InteriorType::ROOMITEM, item.roomItemId, 0, item.posX, item.posY);
  }
  for (const auto& bromide : info.bromides) {
    place(InteriorType::BROMIDE, bromide.cardId, bromide.exceed, bromide.posX, bromide.posY);
  }
  IsEdited = false;
}

void RoomDisplayData::ClearFormationData() {
  for (int c = 0; c < _displayColumnCount; ++c) {
    for (int r = 0; r < _displayRowCount; ++r) {
      auto& cell = *_cellDataArray(c, r);
      cell.columnCount = 1;
      cell.rowCount = 1;
      cell.isShow = true;
      _cellUpdateSubject.Emit(c, r);
    }
  }
  // The signals run over a copy, so a listener that changes the list cannot upset the loop. The
  // list itself is still full while they are sent.
  const auto interiors = _interiorDataList;
  for (const auto& interior : interiors) _interiorRemoveSubject.Emit(interior);
  _interiorDataList.clear();
}

void RoomDisplayData::AddInteriorData(InteriorType type, int masterId, int exceed, int column,
                                      int row) {
  AddInteriorData(std::make_shared<RoomDisplayInteriorData>(type, masterId, exceed, column, row));
}

// Checks neither fit nor overlap, so the caller must have found the place free. Listeners hear of
// the interior before its cells are merged.
void RoomDisplayData::AddInteriorData(RoomInteriorRow data) {
  _interiorDataList.push_back(data);
  _interiorAddSubject.Emit(data);
  MergeCells(data->column, data->row, data->columnCount, data->rowCount);
}

// Takes the first free place, trying the rows of a column before the next column: if a 1 by 1
// interior cannot go to column 0, row 0, then row 1 of column 0 is next. On failure `data` is null
// and the layout is unchanged.
bool RoomDisplayData::TryAddInteriorData(InteriorType type, int masterId, int exceed,
                                         RoomInteriorRow& data) {
  data = nullptr;
  // Built at 0, 0 only to learn its size; the real position is filled in once found.
  auto record = std::make_shared<RoomDisplayInteriorData>(type, masterId, exceed, 0, 0);
  const int w = record->columnCount;
  const int h = record->rowCount;
  if (w < 1 || h < 1 || w > _displayColumnCount || h > _displayRowCount) return false;
  const auto free = GetArrangeableArray(nullptr);
  for (int c = 0; c + w - 1 < _displayColumnCount; ++c) {
    for (int r = 0; r + h - 1 < _displayRowCount; ++r) {
      bool fits = true;
      for (int x = c; x < c + w && fits; ++x) {
        for (int y = r; y < r + h && fits; ++y) fits = free(x, y);
      }
      if (!fits) continue;
      // The position must be set before the interior is added, because adding announces it and
      // merges cells there.
      record->column = c;
      record->row = r;
      AddInteriorData(record);
      IsEdited = true;
      data = record;
      return true;
    }
  }
  return false;
}

// The target's own cells stay free, so it may be moved to a place that overlaps its present one.
// With a null target each interior in the list blocks its cells.
RoomGrid<bool> RoomDisplayData::GetArrangeableArray(const RoomInteriorRow& targetInterior) const {
  RoomGrid<bool> free(_displayColumnCount, _displayRowCount, true);
  for (const auto& interior : _interiorDataList) {
    if (interior == targetInterior) continue;
    for (int c = interior->column; c < interior->column + interior->columnCount; ++c) {
      for (int r = interior->row; r < interior->row + interior->rowCount; ++r) {
        if (free.Contains(c, r)) free(c, r) = false;
      }
    }
  }
  return free;
}

// The first cell takes on the full size and the rest are hidden. For a 2 by 2 interior at column
// 3, row 1, cell (3, 1) becomes 2 by 2, while (3, 2), (4, 1) and (4, 2) are hidden.
void RoomDisplayData::MergeCells(int column, int row, int columnCount, int rowCount) {
  for (int c = column; c < column + columnCount; ++c) {
    for (int r = row; r < row + rowCount; ++r) {
      if (!_cellDataArray.Contains(c, r)) continue;
      auto& cell = *_cellDataArray(c, r);
      if (c == column && r == row) {
        cell.columnCount = columnCount;
        cell.rowCount = rowCount;
        cell.isShow = true;
      } else {
        cell.isShow = false;
      }
      _cellUpdateSubject.Emit(c, r);
    }
  }
}

// Undoes MergeCells: each cell of the area is shown again at 1 by 1.
void RoomDisplayData::ReleaseCells(int column, int row, int columnCount, int rowCount) {
  for (int c = column; c < column + columnCount; ++c) {
    for (int r = row; r < row + rowCount; ++r) {
      if (!_cellDataArray.Contains(c, r)) continue;
      auto& cell = *_cellDataArray(c, r);
      cell.columnCount = 1;
      cell.rowCount = 1;
      cell.isShow = true;
      _cellUpdateSubject.Emit(c, r);
    }
  }
}

void RoomDisplayData::SetMoveTargetInterior(int column, int row, bool destroyOnReset) {
  // Only an interior's first cell matches; another cell it covers finds nothing and leaves no
  // target.
  const auto found = std::ranges::find_if(_interiorDataList, [&](const RoomInteriorRow& interior) {
    return interior->column == column && interior->row == row;
  });
  _moveTarget = found == _interiorDataList.end() ? nullptr : *found;
  if (!_moveTarget) return;
  _moveTargetOriginalColumn = _moveTarget->column;
  _moveTargetOriginalRow = _moveTarget->row;
  _removeMoveTargetOnReset = destroyOnReset;
  ReleaseCells(_moveTarget->column, _moveTarget->row, _moveTarget->columnCount,
               _moveTarget->rowCount);
  // Worked out once for the whole move, so it is right only while the other interiors stay where
  // they are.
  _targetArrangeableArray = GetArrangeableArray(_moveTarget);
  _moveTarget->isMoveTarget = true;
  _interiorUpdateSubject.Emit(_moveTarget);
}

bool RoomDisplayData::CanArrangeTarget(int column, int row) const {
  if (!_moveTarget) return false;
  if (!FitsInGrid(column, row, _moveTarget->columnCount, _moveTarget->rowCount)) return false;
  for (int c = column; c < column + _moveTarget->columnCount; ++c) {
    for (int r = row; r < row + _moveTarget->rowCount; ++r) {
      if (!_targetArrangeableArray.Contains(c, r) || !_targetArrangeableArray(c, r)) return false;
    }
  }
  return true;
}

// A place that is not free is ignored and the target stays put. Only the position changes here;
// the cells are merged when the target is released.
void RoomDisplayData::MoveTargetInterior(int column, int row) {
  if (!CanArrangeTarget(column, row)) return;
  _moveTarget->column = column;
  _moveTarget->row = row;
  _interiorUpdateSubject.Emit(_moveTarget);
  IsEdited = true;
}

void RoomDisplayData::ReleaseMoveTargetInterior() {
  if (!_moveTarget) return;
  // The member is emptied before any signal, so listeners no longer find a move under way. The
  // local pointer keeps the interior for the steps below.
  const auto target = std::move(_moveTarget);
  _moveTarget = nullptr;
  MergeCells(target->column, target->row, target->columnCount, target->rowCount);
  target->isMoveTarget = false;
  _interiorUpdateSubject.Emit(target);
}

void RoomDisplayData::RemoveMoveTargetInterior() {
  if (!_moveTarget) return;
  const auto target = std::move(_moveTarget);
  _moveTarget = nullptr;
  // Needed even though picking the target already released its old cells, as it may have moved
  // since.
  ReleaseCells(target->column, target->row, target->columnCount, target->rowCount);
  std::erase(_interiorDataList, target);
  _interiorRemoveSubject.Emit(target);
}

void RoomDisplayData::ResetMoveTargetInterior() {
  if (!_moveTarget) return;
  // A target picked with `destroyOnReset` has no place to return to, so cancelling the move
  // deletes it.
  if (_removeMoveTargetOnReset) return RemoveMoveTargetInterior();
  // The position goes back first, because releasing merges the cells wherever the target then
  // stands.
  MoveTargetInterior(_moveTargetOriginalColumn, _moveTargetOriginalRow);
  ReleaseMoveTargetInterior();
}

// Writes the form that LoadFormationInfo reads, with column as posX and row as posY. An interior
// in the middle of a move is written at its present position.
std::string RoomDisplayData::GetFormationJson(int roomBgId, int roomDisplayId) const {
  RoomInfoUtil::FormationInfo info;
  info.bgItemId = roomBgId;
  info.displayItemId = roomDisplayId;
  for (const auto& interior : _interiorDataList) {
    if (interior->type == InteriorType::ROOMITEM) {
      RoomInfoUtil::RoomItemInteriorPosInfo entry;
      entry.posX = interior->column;
      entry.posY = interior->row;
      entry.roomItemId = interior->masterId;
      info.roomItems.push_back(entry);
    } else if (interior->type == InteriorType::BROMIDE) {
      RoomInfoUtil::BromideInteriorPosInfo entry;
      entry.posX = interior->column;
      entry.posY = interior->row;
      entry.cardId = interior->masterId;
      entry.exceed = interior->exceed;
      info.bromides.push_back(entry);
    }
  }
  return RoomInfoUtil::FormationInfoToJson(info);
}

}  // namespace ostrel
