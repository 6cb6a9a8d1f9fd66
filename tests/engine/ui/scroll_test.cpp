/*
 * Drives scroll areas, cell lists, grids, pagers and recycling lists with touches and direct
 * calls, then compares where their items lie on the screen. AddView places the view under test,
 * and Shown maps item indices to screen rectangles, so a test can speak of items without knowing
 * which cell shows them. Counters in the test views and data sources tell whether cells were
 * reused or made and filled again.
 */
#include <map>
#include <string>

#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/cell_list.h"
#include "engine/ui/cell_pager.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/inline_template.h"
#include "tests/support/touch_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// The viewport is 600 x 400 in the middle of the screen.
constexpr Vec2 kMiddle{640, 360};
// The upper and lower edges of the viewport, 200 either side of the middle; y grows upwards on the
// screen.
constexpr float kTop = 560;
constexpr float kBottom = 160;

class PagerCell : public ScrollCell {
  void UpdatePosition(float position) override {
    // Position 0.5 is the middle of the viewport. The pager test finds neighbours 200 apart, which
    // is a step of 0.2 in position.
    GetNode().SetAnchoredPosition({(position - 0.5f) * 1000, 0});
  }
};

template <class View>
class Counting : public View {
 public:
  int made = 0;
  int filled = 0;

 private:
  Ref<ScrollCell> MakeCell(const Ref<Node>& parent) override {
    ++made;
    // A pager tells its cells their position instead of placing them, so they need a type that
    // moves its node.
    if constexpr (std::is_same_v<View, CellPager>) {
      return Node::Create("cell", parent)->AddComponent<PagerCell>();
    }
    return Node::Create("cell", parent)->AddComponent<ScrollCell>();
  }
  void UpdateCell(ScrollCell&, int) override {
    ++filled;
    // Cells measure their texts while they are filled.
    Layout::Rebuild(this->GetNode());
  }
};

class ScrollTest : public TouchTest {
 public:
  template <class View>
  Ref<View> AddView() {
    return AddArea({600, 400})->AddComponent<View>();
  }

  // Where each shown item lies on the screen.
  std::map<int, Rect> Shown() {
    std::map<int, Rect> shown;
    // Without an argument the search skips inactive cells, so free ones kept for reuse do not
    // appear. The map holds one rectangle for an index, whichever cell shows it.
    for (const auto& cell : canvas->GetComponentsInChildren<ScrollCell>()) {
      shown[cell->Index()] = ScreenRect(cell->GetNode());
    }
    return shown;
  }
};

TEST_F(ScrollTest, ContentFollowsTheFingerCoastsAndSpringsBackToItsEnds) {
  const auto scroll = AddView<ScrollRect>();
  const auto content = AddArea({0, 1000}, {}, scroll->GetNode());
  Step();
  Drag(kMiddle, {0, 100});
  StepSeconds(1);
  // The drag ends without a fling: a second later the content is still exactly as far up as the
  // finger went.
  EXPECT_NEAR(ScreenRect(*content).max.y, kTop + 100, 0.1);

  Fling(kMiddle, {0, 300});
  float farthest = 0;
  StepUntil([&] {
    // The offset is recorded before the end is tested, so the last frame counts too. Content of
    // 1000 in a view of 400 ends at 600; the fling must pass that and still come to rest on it.
    farthest = std::max(farthest, scroll->Offset());
    return !scroll->IsMoving();
  });
  EXPECT_GT(farthest, 600);
  EXPECT_EQ(scroll->NormalizedPosition(), 1);

  Input::Push(WheelEvent{kMiddle, -100});
  StepSeconds(1);
  EXPECT_EQ(scroll->Offset(), 0);

  Drag(kMiddle, {0, -200});
  // Beyond the start the content gives way less than the finger moves: 200 down shifts it by 60 to
  // 150.
  EXPECT_THAT(scroll->Offset(), testing::AllOf(testing::Gt(-150), testing::Lt(-60)));
  StepSeconds(1);
  EXPECT_EQ(scroll->Offset(), 0);
}

TEST_F(ScrollTest, ScrollingToTheBottomCountsRowsThatWereAddedInThisFrame) {
  const auto scroll = AddView<ScrollRect>();
  const auto column = Node::Create("column", scroll->GetNode());
  column->AddComponent<ColumnLayout>();
  Ref<Node> last;
  for (int i = 0; i < 7; ++i) last = AddArea({100, 100}, {}, column);
  // Disabling only stops the finger.
  scroll->SetEnabled(false);
  // The vertical position counts from the bottom, so 0 is the end, unlike NormalizedPosition,
  // which is 1 there. No frame has run since the rows were added, so the call itself has to lay
  // out the column to find its height of 700.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_EQ(ScreenRect(*last).min.y, kBottom);
}

TEST_F(ScrollTest, AListFillsOnlyTheCellsThatComeIntoView) {
  const auto list = AddView<Counting<CellList>>();
  list->SetItemCount(10'000);
  EXPECT_EQ(Shown().size(), 4);
  EXPECT_EQ(Shown()[1], (Rect{{340, kTop - 200}, {940, kTop - 100}}));

  Drag(kMiddle, {0, 150});
  // At offset 150 the rows 1 to 5 are in view. Row 4 needed a fifth cell while row 0 was still
  // partly visible, and row 5 took the cell that row 0 left: 5 made, but 4 + 2 = 6 filled.
  EXPECT_EQ(list->made, 5);
  EXPECT_EQ(list->filled, 6);

  // The last argument aligns the row with the end of the viewport, so its lower edge meets
  // kBottom.
  list->ScrollToItem(5000, 0.2f, Ease::Linear, 1);
  StepSeconds(0.3);
  EXPECT_EQ(Shown()[5000].min.y, kBottom);
  // The last row cannot reach the top, as nothing follows it; the offset stops at the end of the
  // list.
  list->SetPosition(9999);
  EXPECT_NEAR(Shown()[9999].min.y, kBottom, 0.1);

  // Two rows of 100 do not fill the viewport, so the list returns to its start from the far end.
  // The cells it has are enough.
  list->SetItemCount(2);
  EXPECT_EQ(Shown()[0].max.y, kTop);
  EXPECT_FALSE(list->IsScrollable());
  EXPECT_EQ(list->made, 5);
}

TEST_F(ScrollTest, AGridCentresAsManyCellsAsFitAndFollowsItsViewport) {
  const auto grid = AddView<Counting<CellGrid>>();
  grid->SetCellSize({180, 100});
  grid->SetSpacing({20, 10});
  grid->SetItemCount(100);
  // Three cells take 3 * 180 + 2 * 20 = 580 of the 600, which leaves 10 on either side, so lines
  // start at 350. Item 4 is the second in the second line: 350 + 200 = 550, and 110 below the top.
  EXPECT_EQ(Shown()[4], (Rect{{550, kTop - 210}, {730, kTop - 110}}));

  grid->GetNode().SetSizeDelta({400, 400});
  Step();
  // In 400 only two cells fit, 380 wide, starting at 440 + 10. Item 4 now opens the third line,
  // 220 below the top.
  EXPECT_EQ(Shown()[4], (Rect{{450, kTop - 320}, {630, kTop - 220}}));
}

// A grid that changed its number of columns as the window widened and narrowed again left a list
// that had been scrolled to its end in the middle of it. One at its end stays at its end, and one
// elsewhere keeps its offset.
TEST_F(ScrollTest, AGridAtItsEndStaysThereWhenItsViewportChanges) {
  const auto grid = AddView<Counting<CellGrid>>();
  grid->SetCellSize({180, 100});
  grid->SetSpacing({20, 10});
  grid->SetItemCount(30);
  grid->SetNormalizedPosition(1);
  Step();
  // The 30 cells stand in 4, 3 and 2 columns, so in 8, 10 and 15 lines. The greatest offset goes
  // from 470 to 690 to 1140, and keeping the old offset would leave the end each time.
  for (const Vec2 size : {Vec2{800, 400}, Vec2{600, 400}, Vec2{400, 500}}) {
    grid->GetNode().SetSizeDelta(size);
    Step();
    EXPECT_FLOAT_EQ(grid->Offset(), grid->MaxOffset()) << size.x << "x" << size.y;
  }

  grid->SetOffset(100);
  grid->GetNode().SetSizeDelta({600, 400});
  Step();
  EXPECT_FLOAT_EQ(grid->Offset(), 100);
}

// The last line, or the only one, lies where `justify` says; the full lines stay where they were.
TEST_F(ScrollTest, AGridPlacesALineThatIsNotFullAsItsJustifySays) {
  const auto grid = AddView<Counting<CellGrid>>();
  grid->SetCellSize({180, 100});
  grid->SetSpacing({20, 10});
  const struct {
    Placement justify;
    float pairLeft;
    float loneLeft;
  } cases[] = {
      {Placement::Start, 350, 350}, {Placement::Center, 450, 550}, {Placement::End, 550, 750}};
  // A full line spans 350 to 930. A pair is 380 wide, so centred it starts at 350 + (580 - 380) /
  // 2 = 450 and at the end at 930 - 380 = 550; a single cell gives 550 and 750 in the same way.
  for (const auto& [justify, pairLeft, loneLeft] : cases) {
    grid->SetJustify(justify);
    grid->SetItemCount(5);
    EXPECT_EQ(Shown()[0].min.x, 350);
    EXPECT_EQ(Shown()[3].min.x, pairLeft);
    grid->SetItemCount(1);
    EXPECT_EQ(Shown()[0].min.x, loneLeft);
  }
}

// A set number to a line grows to the viewport's width, keeping its shape, and never shrinks.
TEST_F(ScrollTest, AGridThatFillsItsLinesGrowsItsCellsToTheViewport) {
  const auto grid = AddView<Counting<CellGrid>>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({20, 10});
  grid->SetCellsPerLine(3);
  grid->SetItemCount(9);
  const struct {
    bool isFilling;
    float viewWidth;
    Vec2 cell;
  } cases[] = {
      {false, 600, {100, 50}}, {true, 600, {560.0f / 3, 280.0f / 3}}, {true, 200, {100, 50}}};
  // Filling 600 leaves (600 - 2 * 20) / 3 = 186.67 for a cell, and the height grows by the same
  // factor to 93.33. In 200 a cell would get 53.33, less than its set width, so it stays at 100 by
  // 50.
  for (const auto& [isFilling, viewWidth, cell] : cases) {
    grid->SetFillLine(isFilling);
    grid->GetNode().SetSizeDelta({viewWidth, 400});
    Step();
    const std::map<int, Rect> shown = Shown();
    EXPECT_NEAR(shown.at(0).Width(), cell.x, 0.01) << isFilling << " " << viewWidth;
    EXPECT_NEAR(shown.at(0).Height(), cell.y, 0.01) << isFilling << " " << viewWidth;
    // The gap between lines keeps its 10 even when the cells have grown.
    EXPECT_NEAR(shown.at(3).max.y, shown.at(0).min.y - 10, 0.01) << isFilling << " " << viewWidth;
  }
  // Filled, the line reaches both sides.
  grid->SetFillLine(true);
  grid->GetNode().SetSizeDelta({600, 400});
  Step();
  EXPECT_NEAR(Shown().at(0).min.x, 340, 0.01);
  EXPECT_NEAR(Shown().at(2).max.x, 940, 0.01);
}

TEST_F(ScrollTest, APagerSnapsAndLoopsTheShortWayRound) {
  const auto pager = AddView<Counting<CellPager>>();
  std::vector<int> snaps;
  pager->onSnapped.Subscribe(pager, [&](int index) { snaps.push_back(index); });
  pager->SetDirection(ScrollDirection::Horizontal);
  pager->SetItemCount(8);
  Drag(kMiddle, {-260, 0});
  StepSeconds(1);
  EXPECT_NEAR(Shown()[1].Center().x, kMiddle.x, 0.01);
  EXPECT_NEAR(Shown()[2].Center().x, kMiddle.x + 200, 0.01);

  pager->SetLoop(true);
  pager->ScrollToItem(7, 0.5f);
  Step();
  // From 1 to 7 it is six steps forwards but two backwards through 0, so the first frame must
  // already lie below 1.
  EXPECT_LT(pager->Position(), 1);
  StepSeconds(1);
  EXPECT_EQ(pager->Position(), 7);
  EXPECT_NEAR(Shown()[0].Center().x, kMiddle.x + 200, 0.01);
  EXPECT_THAT(snaps, ElementsAre(1, 7));

  // The position has to be stored as 7 and not as the -1 that the way back led to: among 12 items
  // -1 would turn into item 11, and without the loop it would lie before the start.
  pager->SetItemCount(12);
  EXPECT_EQ(pager->Position(), 7);
  pager->SetLoop(false);
  pager->GetNode().SetSizeDelta({900, 400});
  Step();
  EXPECT_EQ(pager->Position(), 7);
}

// Every third row is a heading of 40; the others are 100 high.
class Rows : public Component, public RecyclingListSource {
 public:
  int GetNumberOfCells(RecyclingList&) override { return count; }
  float GetCellViewSize(RecyclingList&, int index) override { return index % 3 ? 100 : 40; }
  Ref<ScrollCell> GetCellView(RecyclingList& list, int index, int) override {
    ++filled;
    // Row heights and templates follow the same rule, index % 3, and have to change together.
    return list.GetCellView(index % 3 ? row : heading);
  }

  Ref<ScrollCell> heading;
  Ref<ScrollCell> row;
  int count = 300;
  int filled = 0;
};

TEST_F(ScrollTest, RowsOfDifferentHeightsReuseTheCellsOfTheirOwnTemplate) {
  const auto list = AddView<RecyclingList>();
  const auto rows = list->GetNode().AddComponent<Rows>();
  // The templates have no parent, so they lie outside the canvas and are not counted among the
  // shown cells.
  rows->heading = Node::Create("heading")->AddComponent<ScrollCell>();
  rows->row = Node::Create("row")->AddComponent<ScrollCell>();
  list->SetDataSource(rows);
  list->ReloadData(1);
  EXPECT_EQ(list->NormalizedPosition(), 1);
  EXPECT_EQ(Shown()[299].min.y, kBottom);

  bool hasArrived = false;
  list->JumpToDataIndex(30, 0.3f, [&] { hasArrived = true; });
  // The callback marks the arrival, so the test does not depend on how many frames the jump takes.
  StepUntil([&] { return hasArrived; });
  EXPECT_EQ(Shown()[30], (Rect{{340, kTop - 40}, {940, kTop}}));
  for (const auto& cell : canvas->GetComponentsInChildren<ScrollCell>()) {
    // A cell bears the name of the template it came from, which shows whether a row was given a
    // cell of the wrong kind.
    EXPECT_EQ(cell->GetNode().Name(), cell->Index() % 3 ? "row" : "heading");
  }
  // This search includes inactive cells. Five neighbouring rows can take as little as 380, and the
  // 20 left can show parts of two more, so 7 is the most that a view of 400 ever needs.
  EXPECT_LE(canvas->GetComponentsInChildren<ScrollCell>(true).size(), 7);
}

// A page of older rows put before the start: what was on screen stays there, in the same cells.
TEST_F(ScrollTest, RowsPutBeforeTheStartLeaveTheScreenAsItWas) {
  const auto list = AddView<RecyclingList>();
  const auto rows = list->GetNode().AddComponent<Rows>();
  rows->heading = Node::Create("heading")->AddComponent<ScrollCell>();
  rows->row = Node::Create("row")->AddComponent<ScrollCell>();
  list->SetDataSource(rows);
  list->ReloadData(0);
  Step();
  const auto before = Shown();
  const int filled = rows->filled;

  // The first row that was there is asked for anew, as a page that joins it would.
  rows->count += 30;
  list->PrependData(0, 1);
  Step();
  std::map<int, Rect> moved;
  for (const auto& [index, rect] : before) moved[index + 30] = rect;
  EXPECT_EQ(Shown(), moved);
  EXPECT_EQ(rows->filled, filled + 1) << "only the row asked for anew is filled again";
  EXPECT_EQ(list->OffsetOfRow(30), list->Offset());
}

// The empty layer shows only once the source has been asked and has no rows, whichever way the list
// learnt of them.
TEST_F(ScrollTest, AListWithoutRowsShowsItsEmptyLayer) {
  const auto list = CompileInline(R"(
    <template path="test/rows" controller="RecyclingList" size="600 400" _emptyLayer="none">
      <node name="none" active="false"/>
    </template>)")
                        ->Instantiate<RecyclingList>(canvas);
  const auto rows = list->GetNode().AddComponent<Rows>();
  rows->heading = Node::Create("heading")->AddComponent<ScrollCell>();
  rows->row = Node::Create("row")->AddComponent<ScrollCell>();
  list->SetDataSource(rows);
  const Node& none = *list->GetNode().Find("none");
  EXPECT_FALSE(none.ActiveSelf()) << "before the source is asked";

  rows->count = 0;
  list->ReloadData();
  EXPECT_TRUE(none.ActiveSelf());
  rows->count = 1;
  list->PrependData(0);
  EXPECT_FALSE(none.ActiveSelf());
  rows->count = 0;
  // The list is emptied again so that the append below starts from a visible layer.
  list->ReloadData();
  rows->count = 2;
  list->AppendData();
  EXPECT_FALSE(none.ActiveSelf());
}

// Rows that each show a face, which a cell must load when it did not show that face before.
class Faces : public Component, public RecyclingListSource {
 public:
  int GetNumberOfCells(RecyclingList&) override { return 300; }
  float GetCellViewSize(RecyclingList&, int) override { return 100; }
  Ref<ScrollCell> GetCellView(RecyclingList& list, int index, int) override {
    const std::string face = FaceOf(index);
    // The condition is a preference among the free cells: when none matches, the list still
    // returns a cell, which then has to load.
    const auto cell = list.GetCellView<ScrollCell>(
        prefab, [&](const ScrollCell& free) { return free.GetNode().Name() == face; });
    // The node's name stands for the face that the cell has loaded, so a different name counts as
    // a load.
    if (cell->GetNode().Name() != face) ++loads;
    cell->GetNode().SetName(face);
    return cell;
  }
  // The first rows show a to d, and rows 100 to 103 the same faces the other way round.
  static std::string FaceOf(int index) {
    if (index < 4) return std::string(1, static_cast<char>('a' + index));
    if (index >= 100 && index < 104) return std::string(1, static_cast<char>('d' - (index - 100)));
    return "x";
  }

  AssetPtr<Template> prefab;
  int loads = 0;
};

TEST_F(ScrollTest, AFreeCellThatShowsWhatTheRowShowsIsTakenFirst) {
  const auto list = AddView<RecyclingList>();
  const auto faces = list->GetNode().AddComponent<Faces>();
  faces->prefab = CompileInline(R"(<template path="test/face" controller="ScrollCell"/>)");
  list->SetDataSource(faces);
  list->ReloadData(0);
  Step();
  ASSERT_EQ(Shown().size(), 4);
  const int loads = faces->loads;

  // Rows 0 to 3 leave and rows 100 to 103 arrive in one move, wanting d, c, b, a. Handing out the
  // free cells in just any order would load faces again.
  list->SetOffset(list->OffsetOfRow(100));
  Step();
  ASSERT_EQ(Shown().size(), 4);
  EXPECT_EQ(faces->loads, loads) << "each row found the cell that showed its face";
  for (const auto& cell : canvas->GetComponentsInChildren<ScrollCell>()) {
    EXPECT_EQ(cell->GetNode().Name(), Faces::FaceOf(cell->Index()));
  }
}

}  // namespace
}  // namespace ostrel
