/*
 * Checks lists, grids and pagers that reuse a few cells for many items. Two small cell types
 * record what they are asked to show, and the tests build their views from XML that names these
 * types, so both are registered first. The fixture finds a cell by the index it currently stands
 * for and gathers the indices reported by clicks and by page changes in one vector.
 */
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "tests/fixtures/widget_test.h"
#include "tests/support/touch_test.h"
#include "widgets/button/pager_icon.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class NumberCell : public ListCell<int> {
  OSTREL_COMPONENT(NumberCell, ScrollRectViewCell)

 public:
  // Stays -1 until the cell is shown an item for the first time, so it cannot be mistaken for item
  // 0.
  int shown = -1;
  std::vector<int> loaded;

 private:
  void Show(const int& number) override { shown = number; }
  Task<> LoadPictures(int number) override {
    // Item 0 is slow and then fails, while the others take one frame. It is recorded before the
    // throw, so loaded lists the loads that ran, including the failed one.
    co_await DelayFrames(number == 0 ? 10 : 1);
    loaded.push_back(number);
    if (number == 0) throw Cancelled();
  }
};
OSTREL_REGISTER(NumberCell);

class NumberPage : public PagerCell<int> {
  OSTREL_COMPONENT(NumberPage, FocusOnCell)
  void Show(const int&) override {}
};
OSTREL_REGISTER(NumberPage);

namespace {

using testing::ElementsAre;

std::vector<int> Numbers(int count) {
  std::vector<int> numbers;
  while (std::ssize(numbers) < count) numbers.push_back(numbers.size());
  return numbers;
}

class ScrollViews : public TouchTest {
 protected:
  template <class View>
  Ref<View> Make(const std::string& xml) {
    // Searches only what was just built, so a second view on the same canvas is not confused with
    // the first.
    return BuildWidgets(xml, canvas)->GetComponentInChildren<View>();
  }

  Ref<ScrollRectView> MakeList() {
    return Make<ScrollRectView>(R"(
      <list-view size="400 400" spacing="0" padding-head="0" padding-tail="0" empty="なし">
        <pressable with="NumberCell" height="50" click="OnClickCell"/>
      </list-view>)");
  }

  Ref<BaseFocusOnScrollView> MakePager(const std::string& loop) {
    const auto pager = Make<BaseFocusOnScrollView>(
        "<pager-view size='600 200' _displayNumber='3' _isPagination='true' loop='" + loop +
        "'><node controller='NumberPage' size='100'/></pager-view>");
    pager->SetOnChangeCallback([this](int index) { changes.push_back(index); });
    return pager;
  }

  // A cell is found only while it stands for that index; for an item scrolled out of sight the
  // result is an empty reference.
  template <class Cell>
  Ref<Cell> CellOf(int index) const {
    for (const auto& cell : canvas->GetComponentsInChildren<Cell>()) {
      if (cell->Index() == index) return cell;
    }
    return {};
  }

  bool IsShown(std::string_view name) const { return canvas->Find(name)->ActiveInHierarchy(); }

  std::vector<int> changes;
};

TEST_F(ScrollViews, AListOfTenThousandRowsKeepsOnlyItsVisibleCells) {
  const auto list = MakeList();
  EXPECT_FALSE(IsShown("emptyLayer"));
  list->SetItems(Numbers(10'000));
  list->OnCellClicked([this](int index) { changes.push_back(index); });

  list->ScrollTo(7000, 0.5f, Ease::OutCubic, ScrollRectViewAlignment::Lower);
  StepSeconds(1);
  const auto cell = CellOf<NumberCell>(7000);
  EXPECT_EQ(cell->shown, 7000);
  EXPECT_TRUE(cell->IsSelected());
  // The row lies at the lower edge of the view, so the centres are half the view less half a row
  // apart: 200 - 25 = 175.
  EXPECT_NEAR(CenterOf(cell->GetNode()).y, CenterOf(list->GetNode()).y - 175, 0.1);
  // Eight rows of 50 fill the height of 400, which leaves room for two spare cells however long
  // the list is.
  EXPECT_LE(list->GetCellPool<NumberCell>().size(), 10u);
  Tap(cell->GetNode());
  EXPECT_THAT(changes, ElementsAre(7000));

  list->SetItems(Numbers(0));
  EXPECT_TRUE(IsShown("emptyLayer"));
  EXPECT_EQ(list->GetScroolPositionMax(), 0);
}

TEST_F(ScrollViews, TheBarOfAListLiesBesideItsRowsAndNotOverThem) {
  const auto list = MakeList();
  list->SetItems(Numbers(100));
  Step(2);
  const Rect bar = ScreenRect(*canvas->Find("bar"));
  const Rect row = ScreenRect(CellOf<NumberCell>(0)->GetNode());
  ASSERT_TRUE(canvas->Find("bar")->ActiveInHierarchy());
  EXPECT_LT(row.max.x, bar.min.x);
  EXPECT_EQ(row.min.x, ScreenRect(list->GetNode()).min.x);

  const auto sideways = Make<ScrollRectView>(R"(
      <list-view size="400 100" way="horizontal" bar="false">
        <node with="NumberCell" width="50"/>
      </list-view>)");
  sideways->SetItems(Numbers(3));
  Step(2);
  int placed = 0;
  for (const auto& cell : sideways->GetCellPool<NumberCell>()) {
    // Cells in the pool that stand for no item have a negative index and no meaningful size.
    if (cell->Index() < 0) continue;
    ++placed;
    EXPECT_EQ(ScreenRect(cell->GetNode()).Height(), ScreenRect(sideways->GetNode()).Height());
  }
  // Without this count the loop would also pass if no cell had been placed at all.
  EXPECT_EQ(placed, 3);
}

TEST_F(ScrollViews, UpdatesOfOneCellTakeTurnsEvenWhenOneFails) {
  const auto list = MakeList();
  // One row is given three items with no frame in between. The load of 0 is already running, 1 is
  // replaced by 2 while both wait, and 2 runs although 0 failed: 0, 2.
  for (const int number : {0, 1, 2}) list->SetItems(std::vector{number});
  Step(20);
  EXPECT_THAT(CellOf<NumberCell>(0)->loaded, ElementsAre(0, 2));
}

TEST_F(ScrollViews, AGridTakesItsCellsSize) {
  const auto grid = Make<GridView>(
      "<grid-view size='400 300' spacing='10'><node controller='NumberCell' "
      "size='90'/></grid-view>");
  grid->SetItems(Numbers(1000));
  // Four cells of 90 and three gaps of 10 need 390 of the 400; a fifth would need 490.
  EXPECT_EQ(grid->StartAxisCellCount(), 4);
  grid->JumpTo(999);
  EXPECT_EQ(CellOf<NumberCell>(999)->shown, 999);
}

TEST_F(ScrollViews, APagerReportsEachSelectionOnceAndFollowsADrag) {
  const auto pager = MakePager("false");
  pager->Initialize(Numbers(5), 0);
  // Three pages share the width of 600, so neighbours are 200 apart, whatever the size of the cell
  // itself.
  EXPECT_FLOAT_EQ(CellOf<NumberPage>(1)->GetNode().AnchoredPosition().x, 200);
  EXPECT_FALSE(IsShown("arrowHorizontalPrev"));
  EXPECT_EQ(canvas->GetComponentsInChildren<PagerIcon>().size(), 5u);

  pager->OnClickPrevious();
  pager->OnClickUnit(4);
  StepSeconds(1);
  // The 0 was reported by Initialize; going back from the first page adds nothing. The exchange
  // empties the vector for the drag below.
  EXPECT_THAT(std::exchange(changes, {}), ElementsAre(0, 4));
  EXPECT_FALSE(IsShown("arrowHorizontalNext"));

  // Starts left of the centre so that the whole way of 420 stays inside the pager. It covers a
  // little over two pages, from 4 to 2, and page 3 is reported in passing.
  Drag(CenterOf(pager->GetNode()) - Vec2{200, 0}, {420, 0});
  StepSeconds(1);
  EXPECT_THAT(changes, ElementsAre(3, 2));
}

TEST_F(ScrollViews, ALoopGoesRoundUnlessItHasOneItem) {
  const auto pager = MakePager("true");
  pager->Initialize(Numbers(1), 0);
  EXPECT_FALSE(pager->FocusOnScrollView().IsDraggable());
  EXPECT_FALSE(IsShown("arrowHorizontalNext"));
  EXPECT_TRUE(canvas->GetComponentsInChildren<PagerIcon>().empty());

  pager->Initialize(Numbers(5), 0);
  pager->OnClickPrevious();
  pager->OnClickNext();
  StepSeconds(1);
  // The two Initialize calls both select 0 but report it once. Back from 0 goes round to 4, and
  // forward from there to 0 again, even with no time between the clicks.
  EXPECT_THAT(changes, ElementsAre(0, 4, 0));
}

}  // namespace
}  // namespace ostrel
