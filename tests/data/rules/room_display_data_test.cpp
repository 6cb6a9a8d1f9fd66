/*
 * Drives the room editor's model on a tiny grid and checks both the layout and the notifications
 * it sends. Interiors come in through TryAddInteriorData or LoadFormationInfo, and both refuse
 * what does not fit or overlaps. A move goes through SetMoveTargetInterior and MoveTargetInterior,
 * and ends with either a release or a reset. The fixture records each add, remove and cell update
 * as text in one list, so the tests can check their order too.
 */
#include "data/rules/room_display_data.h"

#include <climits>

#include "data/common/appli_enum/rooms.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using AppliEnum::InteriorType;
using testing::ElementsAre;
using testing::Pair;

// A grid of 4 columns and 3 rows; item 1 is 1 x 1, item 2 is 2 x 2, item 3 wider than the grid.
struct SmallRoomTables : EngineTest {
  // A bromide takes 2 columns and 1 row on this grid. The single frame row has card 0, which
  // serves a card that has no frame of its own.
  SmallRoomTables() {
    LoadMasterTables({
        {"/constant", R"([{"id":30501,"value":"3"},{"id":30502,"value":"4"},
                          {"id":30503,"value":"1"},{"id":30504,"value":"2"},
                          {"id":30505,"value":"1"},{"id":30506,"value":"1"}])"},
        {"/room/item", R"([{"id":1,"width":1,"height":1},{"id":2,"width":2,"height":2},
                           {"id":3,"width":5,"height":1}])"},
        {"/room/bromide/frame", R"([{"id":4,"cardId":0,"minExceed":0,"maxExceed":5}])"},
    });
  }
};

class RoomDisplayDataTest : public SmallRoomTables {
 protected:
  // The subscriptions never end by themselves and capture this. That works because the room that
  // sends the events is a member of the same fixture.
  RoomDisplayDataTest() {
    room.InteriorAddObservable().Subscribe(Owner::Forever(), [this](const RoomInteriorRow& data) {
      events.push_back("add " + std::to_string(data->masterId));
    });
    room.InteriorRemoveObservable().Subscribe(
        Owner::Forever(), [this](const RoomInteriorRow& data) {
          events.push_back("remove " + std::to_string(data->masterId));
        });
    room.CellUpdateObservable().Subscribe(Owner::Forever(), [this](int c, int r) {
      events.push_back("cell " + std::to_string(c) + std::to_string(r));
    });
  }

  // Returns the cell that was found, or (-1, -1) when the item was refused, a pair no placed
  // interior can have.
  std::pair<int, int> Add(int roomItemId) {
    RoomInteriorRow data;
    if (!room.TryAddInteriorData(InteriorType::ROOMITEM, roomItemId, 0, data)) return {-1, -1};
    return {data->column, data->row};
  }

  RoomDisplayData room;
  std::vector<std::string> events;
};

// The search goes down each column before moving right. The first 2 x 2 item leaves (0, 2) for the
// small one; the next large item cannot start at (1, 2), as it would pass the bottom row, so it
// lands at (2, 0).
TEST_F(RoomDisplayDataTest, FirstFitFillsColumnByColumn) {
  EXPECT_EQ(Add(2), std::pair(0, 0));
  EXPECT_EQ(Add(1), std::pair(0, 2));
  EXPECT_EQ(Add(2), std::pair(2, 0));
  EXPECT_TRUE(room.IsEdited);
  events.clear();
  EXPECT_EQ(Add(3), std::pair(-1, -1));
  // A refused item must not announce anything, so the events of the earlier adds are cleared
  // first.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(room.InteriorDataList().size(), 3u);
  // A held interior still counts as standing where it is.
  room.SetMoveTargetInterior(0, 2, false);
  EXPECT_EQ(Add(1), std::pair(1, 2));
}

TEST_F(RoomDisplayDataTest, ATextFromAnotherPlayerLosesOnlyItsBadEntries) {
  RoomInfoUtil::FormationInfo info;
  const auto item = [](int x, int y, int id) {
    RoomInfoUtil::RoomItemInteriorPosInfo entry;
    entry.posX = x;
    entry.posY = y;
    entry.roomItemId = id;
    return entry;
  };
  // Only the first two of these load. The others pass an edge, lie outside the grid, have no
  // master row, are too wide, or stand on the large item. The extreme positions would overflow an
  // int if the size were simply added to them.
  info.roomItems = {item(0, 0, 2),       item(3, 2, 1),       item(3, 0, 2),       item(-1, 0, 1),
                    item(0, INT_MAX, 1), item(INT_MAX, 0, 2), item(INT_MIN, 0, 1), item(1, 2, 99),
                    item(0, 0, 3),       item(1, 1, 1)};
  // Thousands of entries piled on one cell load as one.
  info.roomItems.insert(info.roomItems.end(), 5000, item(3, 1, 1));
  RoomInfoUtil::BromideInteriorPosInfo bromide;
  bromide.posX = 1;
  bromide.posY = 2;
  bromide.cardId = 7;
  info.bromides = {bromide};
  // Adding the bromide's width of 2 to this column would exceed INT_MAX.
  bromide.posX = INT_MAX - 1;
  info.bromides.push_back(bromide);
  // Over the large item, and over the small one in the corner.
  bromide.posX = 0;
  bromide.posY = 1;
  info.bromides.push_back(bromide);
  bromide.posX = 2;
  bromide.posY = 2;
  info.bromides.push_back(bromide);
  // Set beforehand so that the check below shows loading resets it, even when entries were
  // dropped.
  room.IsEdited = true;
  room.LoadFormationInfo(info);
  std::vector<std::pair<int, int>> placed;
  for (const auto& interior : room.InteriorDataList())
    placed.emplace_back(interior->column, interior->row);
  // The list keeps the order of the input, with bromides after room items.
  EXPECT_THAT(placed, ElementsAre(Pair(0, 0), Pair(3, 2), Pair(3, 1), Pair(1, 2)));
  EXPECT_FALSE(room.IsEdited);
  EXPECT_EQ(room.InteriorDataList().back()->bromideFrameId, 4);
  EXPECT_EQ(room.GetFormationJson(1, 1),
            R"({"bgItemId":1,"displayItemId":1,"roomItems":[{"posX":0,"posY":0,"roomItemId":2},)"
            R"({"posX":3,"posY":2,"roomItemId":1},{"posX":3,"posY":1,"roomItemId":1}],)"
            R"("bromides":[{"posX":1,"posY":2,"cardId":7,"exceed":0}]})");
}

TEST_F(RoomDisplayDataTest, LoadingClearsTheCellsThenAddsEachInteriorWithItsFootprint) {
  // Gives the load something to remove, so the removal shows up among the events.
  Add(1);
  events.clear();
  room.LoadFormationInfo(RoomInfoUtil::JsonToFormationInfo(
      R"({"roomItems":[{"posX":2,"posY":1,"roomItemId":2}],"bromides":[]})"));
  // All 12 cells are reset before the old interior is reported as removed, so a listener to the
  // removal already sees a cleared grid. The new item is announced before the four cells it
  // covers.
  std::vector<std::string> expected;
  for (const char* c : {"0", "1", "2", "3"}) {
    for (const char* r : {"0", "1", "2"}) expected.push_back(std::string("cell ") + c + r);
  }
  for (const char* after : {"remove 1", "add 2", "cell 21", "cell 22", "cell 31", "cell 32"}) {
    expected.push_back(after);
  }
  EXPECT_EQ(events, expected);
  const auto& cells = room.CellDataArray();
  // The size is kept on the top-left cell, which stays shown; the other cells under the item are
  // hidden.
  EXPECT_EQ(cells(2, 1)->columnCount, 2);
  EXPECT_TRUE(cells(2, 1)->isShow);
  EXPECT_FALSE(cells(3, 2)->isShow);
}

TEST_F(RoomDisplayDataTest, MovesChangeTheLayoutOnlyWhereTheInteriorMayStand) {
  Add(2);
  Add(1);
  // Adding marked the room as edited. Loading its own text back keeps the layout and clears that
  // mark.
  room.LoadFormationInfo(RoomInfoUtil::JsonToFormationInfo(room.GetFormationJson(1, 1)));

  // Only the top-left cell takes an interior up.
  room.SetMoveTargetInterior(1, 1, false);
  EXPECT_FALSE(room.MoveTarget());
  room.SetMoveTargetInterior(0, 0, false);
  room.ReleaseMoveTargetInterior();
  EXPECT_FALSE(room.IsEdited);

  // While an interior is held, the cells it covered are shown again, here (1, 1).
  room.SetMoveTargetInterior(0, 0, false);
  EXPECT_TRUE(room.CellDataArray()(1, 1)->isShow);
  EXPECT_FALSE(room.CanArrangeTarget(0, 1));  // over the 1 x 1 item at (0, 2)
  EXPECT_FALSE(room.CanArrangeTarget(3, 0));  // past the right edge
  EXPECT_FALSE(room.CanArrangeTarget(-1, 0));
  room.MoveTargetInterior(2, 1);
  EXPECT_TRUE(room.IsEdited);
  // Column 3 would push the item past the right edge, so the move is ignored and the target keeps
  // its last valid place.
  room.MoveTargetInterior(3, 1);
  EXPECT_EQ(room.MoveTarget()->column, 2);
  // Only the release hides the covered cells at the new place; the old ones stay free.
  room.ReleaseMoveTargetInterior();
  EXPECT_FALSE(room.CellDataArray()(3, 2)->isShow);
  EXPECT_TRUE(room.CellDataArray()(0, 0)->isShow);

  // Cancelling puts a moved interior back, and takes a new one away again.
  room.IsEdited = false;
  room.SetMoveTargetInterior(2, 1, false);
  // Cancelling counts as an edit even here, where the interior never left column 2.
  room.ResetMoveTargetInterior();
  EXPECT_EQ(room.InteriorDataList()[0]->column, 2);
  EXPECT_TRUE(room.IsEdited);
  RoomInteriorRow added;
  ASSERT_TRUE(room.TryAddInteriorData(InteriorType::ROOMITEM, 1, 0, added));
  // The last argument marks the interior as newly added, which makes the reset remove it instead
  // of putting it back.
  room.SetMoveTargetInterior(added->column, added->row, true);
  events.clear();
  room.ResetMoveTargetInterior();
  EXPECT_EQ(events.back(), "remove 1");
  EXPECT_EQ(room.InteriorDataList().size(), 2u);
  EXPECT_FALSE(room.MoveTarget());
}

TEST_F(RoomDisplayDataTest, ClearingRemovesEveryInteriorOnceInListOrder) {
  Add(2);
  Add(1);
  events.clear();
  room.IsEdited = false;
  room.ClearFormationData();
  // Only the last two events matter, since cell updates come before the removals.
  EXPECT_THAT(std::vector(events.end() - 2, events.end()), ElementsAre("remove 2", "remove 1"));
  EXPECT_TRUE(room.InteriorDataList().empty());
  // The cell under the large item falls back to a width of one, and clearing alone does not mark
  // the room as edited.
  EXPECT_EQ(room.CellDataArray()(0, 0)->columnCount, 1);
  EXPECT_FALSE(room.IsEdited);
}

}  // namespace
}  // namespace ostrel
