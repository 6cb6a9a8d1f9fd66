// Where the cells of a room page lie. A cell is 200 design pixels square with an edge of 20 between
// neighbours, and 100 design pixels make a unit of the room's world. The grid is centred on the
// display's origin, column 0 at the left and row 0 at the top.
#pragma once

#include "engine/core/math.h"

namespace ostrel::RoomUtil {

inline constexpr int CELL_INNER_SIZE = 200;
inline constexpr int CELL_EDGE_SIZE = 20;

// A footprint with its outer edges.
Vec2 CellOuterSize(int columnCount, int rowCount);
// A footprint without them.
Vec2 CellInnerSize(int columnCount, int rowCount);
// The centre of a footprint.
Vec3 LocalPositionOnDisplay(int column, int row, int columnCount, int rowCount);

}  // namespace ostrel::RoomUtil
