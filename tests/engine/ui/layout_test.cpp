/*
 * Builds small node trees, lets a frame lay them out and compares the resulting boxes, measured
 * from the parent's top left corner with y downwards. Words stands in for a text whose height
 * depends on the width it is given, and its counter shows which nodes were measured again.
 */
#include "engine/ui/layout.h"

#include <cmath>

#include "engine/scene/register.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/stack_layout.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

// Wraps like a text with lines 20 high.
class Words : public Component, public LayoutSource {
 public:
  float PreferredWidth() const override {
    ++measurings;
    return length;
  }
  float PreferredHeight(float width) const override {
    ++measurings;
    return 20 * std::ceil(length / width);
  }

  float length = 0;
  // Counts width and height queries alike; mutable because both are const.
  mutable int measurings = 0;
};

using Box = std::array<float, 4>;

// Left, top, width and height within the parent.
Box BoxOf(const Ref<Node>& node) {
  // At({0, 1}) is the top left corner with y upwards, so the difference is the way from corner to
  // corner, and y is negated for the box.
  const Vec2 corner = node->LocalPosition().Xy() + node->LocalRect().At({0, 1}) -
                      node->Parent()->LocalRect().At({0, 1});
  return {corner.x, -corner.y, node->Size().x, node->Size().y};
}

Ref<Node> Add(const Ref<Node>& parent, Vec2 size = {}) {
  const Ref<Node> node = Node::Create("node", parent);
  node->SetSizeDelta(size);
  return node;
}

Ref<Node> AddWords(const Ref<Node>& parent, float length) {
  const Ref<Node> node = Add(parent);
  node->AddComponent<Words>()->length = length;
  return node;
}

using LayoutTest = EngineTest;

TEST_F(LayoutTest, AColumnWrapsItsTextAndTakesTheHeightOfItsChildren) {
  const auto root = Add({}, {220, 0});
  const auto column = root->AddComponent<ColumnLayout>();
  column->SetGap(8);
  column->SetPadding({10, 10, 10, 10});
  const auto backdrop = Add(root);
  backdrop->Stretch();
  const auto icon = Add(root, {50, 30});
  Add(root, {50, 30})->SetActive(false);
  Add(root, {50, 30})->AddComponent<LayoutElement>()->ignoreLayout = true;
  const auto text = AddWords(root, 500);
  const auto rule = Add(root, {0, 2});
  rule->AddComponent<LayoutElement>()->fillAcross = true;
  Step();

  // The padding leaves 200 of the 220. The icon is centred at 10 + (200 - 50) / 2 = 85, the text
  // starts at 10 + 30 + 8 = 48 and wraps 500 into three lines, and the rule follows at 48 + 60 + 8
  // = 116. With 2 and the lower padding the column is 128 high; the stretched, inactive and
  // ignored children add nothing.
  EXPECT_EQ(BoxOf(icon), (Box{85, 10, 50, 30}));
  EXPECT_EQ(BoxOf(text), (Box{10, 48, 200, 60}));
  EXPECT_EQ(BoxOf(rule), (Box{10, 116, 200, 2}));
  EXPECT_EQ(BoxOf(backdrop), (Box{0, 0, 220, 128}));

  // A child's own position is a displacement, which a new layout keeps.
  text->SetAnchoredPosition({5, 0});
  icon->DestroyNow();
  Step();
  EXPECT_EQ(BoxOf(text), (Box{15, 10, 200, 60}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndTakesWhatIsMissingFromItsWidestText) {
  const auto root = Add({}, {400, 100});
  root->AddComponent<RowLayout>();
  const auto icon = Add(root, {100, 40});
  const auto small = AddWords(root, 30);
  const auto large = AddWords(root, 540);
  Step();
  // The children want 100 + 30 + 540 = 670 of 400, and the missing 270 comes out of the widest
  // text alone. At 270 it needs two lines, so it is 40 high and centred at y 30.
  EXPECT_EQ(BoxOf(icon), (Box{0, 30, 100, 40}));
  EXPECT_EQ(BoxOf(small), (Box{100, 40, 30, 20}));
  EXPECT_EQ(BoxOf(large), (Box{130, 30, 270, 40}));

  small->AddComponent<LayoutElement>()->grow = 1;
  const auto element = large->AddComponent<LayoutElement>();
  element->grow = 2;
  Step();
  // With grow set, the preferred widths no longer count: the 300 beside the icon are split 1 to 2.
  EXPECT_EQ(BoxOf(small)[2], 100);
  EXPECT_EQ(BoxOf(large)[2], 200);

  element->maxWidth = 120;
  // Setting the field tells the layout nothing, so the node is marked by hand. The 180 that the
  // capped text leaves go to the other one.
  large->MarkLayoutDirty();
  Step();
  EXPECT_EQ(BoxOf(small)[2], 180);
}

TEST_F(LayoutTest, AGridFillsRowsWithAsManyCellsAsFit) {
  const auto root = Add({}, {250, 0});
  const auto grid = root->AddComponent<GridLayout>();
  grid->SetCellSize({100, 50});
  grid->SetGap({10, 4});
  Add(root);
  const auto second = Add(root, {20, 10});
  const auto third = Add(root);
  Step();
  // Two cells take 210 of the 250, a third would need 320. The second cell starts at 110, and its
  // child keeps its own size, centred at 110 + 40 and 20. A child without a size fills its cell.
  EXPECT_EQ(BoxOf(second), (Box{150, 20, 20, 10}));
  EXPECT_EQ(BoxOf(third), (Box{0, 54, 100, 50}));
  EXPECT_EQ(root->Size().y, 104);
}

TEST_F(LayoutTest, OnlyWhatChangedIsMeasuredAgainAndAHiddenTreeCanBeForced) {
  const auto root = Add({});
  root->AddComponent<StackLayout>()->SetPadding({5, 5, 5, 5});
  const auto row = Add(root);
  row->AddComponent<RowLayout>();
  const auto steady = AddWords(row, 40)->GetComponent<Words>();
  const auto changing = AddWords(row, 60)->GetComponent<Words>();
  Step();
  EXPECT_EQ(root->Size(), (Vec2{110, 30}));

  steady->measurings = changing->measurings = 0;
  row->SetAnchoredPosition({3, 3});
  Step(2);
  EXPECT_EQ(changing->measurings, 0);

  root->SetActive(false);
  changing->length = 160;
  changing->GetNode().MarkLayoutDirty();
  // Rebuilding the row also brings its parent up to date, without a frame and while hidden: 40 +
  // 160 + 10 = 210. The text that did not change is not measured for it.
  Layout::Rebuild(*row);
  EXPECT_EQ(root->Size(), (Vec2{210, 30}));
  EXPECT_EQ(steady->measurings, 0);
}

TEST_F(LayoutTest, ANodeThatShrinksToNothingDoesNotTakeItsPreferredSize) {
  const auto gauge = AddWords({}, 64);
  gauge->SetSizeDelta({300, 20});
  // A zero set after another size is a size of its own, as for an empty gauge, and must not fall
  // back to the 64 of the words.
  gauge->SetSizeDelta({0, 20});
  Step();
  EXPECT_EQ(gauge->Size().x, 0);
}

}  // namespace
}  // namespace ostrel
