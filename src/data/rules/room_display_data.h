// The layout of one displayed room page: which cells are covered, where every interior stands, and
// how the editor picks one up, moves it, puts it down, puts it away or takes the move back. It
// holds no pictures; the display mirrors its notifications.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rules/room_info_util.h"
#include "engine/core/signal.h"

namespace ostrel::AppliEnum {
enum class InteriorType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

// A fixed grid, indexed [column, row].
template <class T>
class RoomGrid {
 public:
  RoomGrid() = default;
  RoomGrid(int columns, int rows, const T& value)
      : _columns(columns), _rows(rows), _cells(static_cast<std::size_t>(columns * rows), {value}) {}

  int Columns() const { return _columns; }
  int Rows() const { return _rows; }
  bool Contains(int column, int row) const {
    return column >= 0 && row >= 0 && column < _columns && row < _rows;
  }
  T& operator()(int column, int row) { return _cells[Index(column, row)].value; }
  const T& operator()(int column, int row) const { return _cells[Index(column, row)].value; }

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(column * _rows + row);
  }

  // Wrapped, so that a grid of bool holds real bools.
  struct Slot {
    T value;
  };

  int _columns = 0;
  int _rows = 0;
  std::vector<Slot> _cells;
};

struct RoomDisplayCellData {
  RoomDisplayCellData(int column, int row, int columnCount, int rowCount)
      : column(column), row(row), columnCount(columnCount), rowCount(rowCount) {}

  int column = 0;
  int row = 0;
  // 1 x 1, or the footprint of the interior whose top-left cell this is.
  int columnCount = 1;
  int rowCount = 1;
  // False for the cells that an interior covers, apart from its top-left one.
  bool isShow = true;
};

struct RoomDisplayInteriorData {
  RoomDisplayInteriorData(AppliEnum::InteriorType type, int masterId, int exceed, int column,
                          int row);

  AppliEnum::InteriorType type{};
  int masterId = 0;  // The room item, or the card of a bromide.
  int exceed = 0;
  int column = 0;
  int row = 0;
  int columnCount = 1;
  int rowCount = 1;
  int bromideFrameId = 0;
  bool isMoveTarget = false;
};

using RoomCellRow = std::shared_ptr<RoomDisplayCellData>;
using RoomInteriorRow = std::shared_ptr<RoomDisplayInteriorData>;

class RoomDisplayData {
 public:
  RoomDisplayData();

  int ColumnCount() const { return _displayColumnCount; }
  int RowCount() const { return _displayRowCount; }
  const RoomGrid<RoomCellRow>& CellDataArray() const { return _cellDataArray; }
  const std::vector<RoomInteriorRow>& InteriorDataList() const { return _interiorDataList; }

  Signal<int, int>& CellUpdateObservable() { return _cellUpdateSubject; }
  Signal<RoomInteriorRow>& InteriorAddObservable() { return _interiorAddSubject; }
  Signal<RoomInteriorRow>& InteriorRemoveObservable() { return _interiorRemoveSubject; }
  Signal<RoomInteriorRow>& InteriorUpdateObservable() { return _interiorUpdateSubject; }

  // Another player may have written the text: entries of unknown room items, and entries that would
  // stand outside the grid, are left out.
  void LoadFormationInfo(const RoomInfoUtil::FormationInfo& info);
  void ClearFormationData();
  void AddInteriorData(AppliEnum::InteriorType type, int masterId, int exceed, int column, int row);
  void AddInteriorData(RoomInteriorRow data);
  // At the first free place, column by column from the left and each column from the top.
  bool TryAddInteriorData(AppliEnum::InteriorType type, int masterId, int exceed,
                          RoomInteriorRow& data);

  void SetMoveTargetInterior(int column, int row, bool destroyOnReset);
  void MoveTargetInterior(int column, int row);
  bool CanArrangeTarget(int column, int row) const;
  void ReleaseMoveTargetInterior();
  void ResetMoveTargetInterior();
  void RemoveMoveTargetInterior();
  const RoomInteriorRow& MoveTarget() const { return _moveTarget; }

  RoomGrid<bool> GetArrangeableArray(const RoomInteriorRow& targetInterior) const;
  void MergeCells(int column, int row, int columnCount, int rowCount);
  void ReleaseCells(int column, int row, int columnCount, int rowCount);
  std::string GetFormationJson(int roomBgId, int roomDisplayId) const;

  // Whether the layout changed since it was last loaded.
  bool IsEdited = false;

 private:
  bool FitsInGrid(int column, int row, int columnCount, int rowCount) const;

  int _displayColumnCount = 0;
  int _displayRowCount = 0;
  RoomGrid<RoomCellRow> _cellDataArray;
  std::vector<RoomInteriorRow> _interiorDataList;
  Signal<int, int> _cellUpdateSubject;
  Signal<RoomInteriorRow> _interiorAddSubject;
  Signal<RoomInteriorRow> _interiorRemoveSubject;
  Signal<RoomInteriorRow> _interiorUpdateSubject;
  RoomInteriorRow _moveTarget;
  RoomGrid<bool> _targetArrangeableArray;
  bool _removeMoveTargetOnReset = false;
  int _moveTargetOriginalColumn = 0;
  int _moveTargetOriginalRow = 0;
};

}  // namespace ostrel
