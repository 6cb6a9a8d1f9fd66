/*
 * Turns grid positions and footprints into sizes and places in world units. The sums are done in
 * design pixels and divided by 100 at the end.
 */
#include "room/display/room_util.h"

#include "data/master/constant_tables.h"

namespace ostrel::RoomUtil {
namespace {

constexpr int kPitch = CELL_INNER_SIZE + CELL_EDGE_SIZE;
constexpr float kPixelsPerUnit = 100;

}  // namespace

Vec2 CellOuterSize(int columnCount, int rowCount) {
  return {static_cast<float>(columnCount * kPitch + CELL_EDGE_SIZE) / kPixelsPerUnit,
          static_cast<float>(rowCount * kPitch + CELL_EDGE_SIZE) / kPixelsPerUnit};
}

Vec2 CellInnerSize(int columnCount, int rowCount) {
  // A footprint two cells wide has one edge inside it: 2 * 220 - 20 = 420 pixels, or 4.2 units,
  // against 4.6 with the outer edges.
  return {static_cast<float>(columnCount * kPitch - CELL_EDGE_SIZE) / kPixelsPerUnit,
          static_cast<float>(rowCount * kPitch - CELL_EDGE_SIZE) / kPixelsPerUnit};
}

Vec3 LocalPositionOnDisplay(int column, int row, int columnCount, int rowCount) {
  const int columns = ConstantMasterAccessor::GetIntValue(ConstantId::kRoomColumns);
  const int rows = ConstantMasterAccessor::GetIntValue(ConstantId::kRoomRows);
  // Left border of the grid, then the cell's offset, then half the footprint. With 4 columns, a
  // single cell in column 0 lies at -450 + 20 + 100 = -330, so x is -3.3. For y the signs are
  // reversed, as rows count downwards.
  const float x = -static_cast<float>(columns * kPitch + CELL_EDGE_SIZE) / 2 +
                  static_cast<float>(column * kPitch + CELL_EDGE_SIZE) +
                  static_cast<float>(columnCount * kPitch - CELL_EDGE_SIZE) / 2;
  const float y = static_cast<float>(rows * kPitch + CELL_EDGE_SIZE) / 2 -
                  static_cast<float>(row * kPitch + CELL_EDGE_SIZE) -
                  static_cast<float>(rowCount * kPitch - CELL_EDGE_SIZE) / 2;
  return {x / kPixelsPerUnit, y / kPixelsPerUnit, 0};
}

}  // namespace ostrel::RoomUtil
