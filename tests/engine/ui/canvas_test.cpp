/*
 * Checks how a canvas fits its design size to the window and which nodes a touch reaches. Touch
 * tests build a tree of named areas around the middle of the screen and compare the names that
 * NodesAt returns, front to back. Sizing tests resize the Screen, take a Step or a Shoot so that
 * the layout follows, and then compare rectangles. The screen's y axis points up, so a bottom
 * inset raises the minimum y.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/panel.h"
#include "engine/ui/safe_area.h"
#include "tests/support/drawing_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public DrawingTest {
 public:
  static Ref<Node> Area(std::string name, const Ref<Node>& parent, Vec2 size = {100, 100}) {
    Node& node = Place<TouchArea>(parent, {}, size)->GetNode();
    node.SetName(std::move(name));
    return node;
  }

  // The names of the touchable nodes under a point, the frontmost first. The offset is in screen
  // units from the middle.
  static std::vector<std::string> NamesAt(Vec2 fromCentre = {}) {
    std::vector<std::string> names;
    for (const Ref<Node>& node : NodesAt(Screen::Size() / 2 + fromCentre)) {
      names.push_back(node->Name());
    }
    return names;
  }
};

TEST_F(CanvasTest, ScalesToTheScreen) {
  const struct {
    Vec2 screen;
    std::optional<float> match;
    Vec2 size;
  } cases[] = {{{1024, 768}, {}, {1280, 960}},
               {{2400, 1080}, {}, {1600, 720}},
               {{2400, 1080}, 0, {1280, 576}},
               {{1024, 768}, 1, {960, 720}}};
  // Without a match the smaller of the two scales to 1280x720 wins, so that the whole design fits:
  // 2400x1080 gives 1.875 and 1.5, hence 1600x720. Match 0 takes the scale of the width (1280x576)
  // and match 1 that of the height.
  for (const auto& [screen, match, size] : cases) {
    canvas->SetMatch(match);
    Screen::Resize(screen);
    Step();
    EXPECT_LT((root->Size() - size).Length(), 0.01f);
    EXPECT_LT((ScreenToLocal(*root, screen) - size / 2).Length(), 0.01f);
    EXPECT_LT((ScreenRect(*root).max - screen).Length(), 0.01f);
  }
}

// Past 4:3 and 20:9 no layout holds, so the screen keeps the nearest of them, between black bands.
TEST_F(CanvasTest, AWindowOfAnotherShapeHoldsTheScreenBetweenBands) {
  const struct {
    Vec2 window;
    Rect screen;
    Vec2 design;
  } cases[] = {{{1280, 720}, {{0, 0}, {1280, 720}}, {1280, 720}},
               {{2400, 1080}, {{0, 0}, {2400, 1080}}, {1600, 720}},
               {{1024, 768}, {{0, 0}, {1024, 768}}, {1280, 960}},
               {{1080, 1920}, {{0, 555}, {1080, 1365}}, {1280, 960}},
               {{900, 1200}, {{0, 262}, {900, 937}}, {1280, 960}},
               {{600, 800}, {{0, 175}, {600, 625}}, {1280, 960}},
               {{3200, 720}, {{800, 0}, {2400, 720}}, {1600, 720}}};
  Add<Panel>(root, {{"fill", "#FF0000"}});
  // A window of 1080x1920 is too tall, so the screen is 1080 * 3 / 4 = 810 high, with (1920 - 810)
  // / 2 = 555 left on either side. For 900x1200 the edges fall on halves, 262.5 and 937.5, and are
  // rounded down.
  for (const auto& [window, screen, design] : cases) {
    Screen::Resize(window);
    Shoot();
    EXPECT_EQ(Screen::WindowSize(), window);
    EXPECT_EQ(Screen::Area(), screen);
    EXPECT_LT((root->Size() - design).Length(), 0.01f) << window.x << "x" << window.y;
    // From the middle of the window: just inside the screen, and just outside it.
    const Vec2 inside = screen.max - window / 2 - Vec2{1, 1};
    EXPECT_THAT(RgbAt(0, 0), IsRgb(0xFF0000));
    EXPECT_THAT(RgbAt(inside.x, inside.y), IsRgb(0xFF0000));
    // Two more than the inside point is one pixel past the edge. The condition skips windows
    // without bands, where that pixel would lie outside the window.
    if (screen.max.y < window.y) EXPECT_THAT(RgbAt(0, inside.y + 2), IsRgb(0x000000));
    if (screen.max.x < window.x) EXPECT_THAT(RgbAt(inside.x + 2, 0), IsRgb(0x000000));
  }
}

TEST_F(CanvasTest, GoesByCameraThenOrderThenTree) {
  const auto main = Place<Camera>({}, {}, {}, {{"main", "true"}});
  const auto global = Place<Camera>({}, {}, {});
  main->AddToStack(global);
  canvas->SetCamera(main);
  const auto popup = Add<Canvas>(Area("popup", root), {{"order", "5"}});
  const auto banner = Add<Canvas>(Area("banner", root), {{"order", "1"}});
  Add<Canvas>(Area("nested", root));
  Area("page", root);
  // The nested canvas has no order of its own, so it goes by its place in the tree, behind the
  // page added after it.
  EXPECT_THAT(NamesAt(), ElementsAre("popup", "banner", "page", "nested"));

  banner->SetCamera(global);
  // The camera stacked on top outweighs the order: 1 under it comes before 5 under the main one.
  EXPECT_THAT(NamesAt(), ElementsAre("banner", "popup", "page", "nested"));

  global->GetNode().DestroyNow();
  popup->SetEnabled(false);
  // A destroyed camera leaves the stack by itself, and the banner that used it can still be
  // touched.
  EXPECT_THAT(main->Stack(), IsEmpty());
  EXPECT_THAT(NamesAt(), ElementsAre("banner", "page", "nested"));
}

TEST_F(CanvasTest, TouchesHonourMasksGroupsAndScale) {
  const Ref<Node> window = Place<Mask>(root, {}, {100, 100})->GetNode();
  const Ref<Node> content = Area("content", window, {400, 400});
  EXPECT_THAT(NamesAt({49, 0}), ElementsAre("content"));
  EXPECT_THAT(NamesAt({51, 0}), IsEmpty());

  const auto group = Add<CanvasGroup>(root, {{"alpha", "0"}, {"interactable", "false"}});
  // Neither zero alpha nor a group that is not interactable hides a node from touches; only
  // blocking does.
  EXPECT_THAT(NamesAt(), ElementsAre("content"));
  EXPECT_FALSE(CanvasGroup::IsInteractable(*content));
  group->SetBlocksTouches(false);
  EXPECT_THAT(NamesAt(), IsEmpty());

  // Blocking is turned on again so that the empty result below comes from the zero scale alone.
  group->SetBlocksTouches(true);
  content->SetLocalScale(0);
  EXPECT_THAT(NamesAt(), IsEmpty());
}

TEST_F(CanvasTest, TheSafeAreaFollowsTheInsets) {
  const auto area = Place<SafeArea>(root, {}, {});
  Screen::Resize({2560, 1440});
  Screen::SetSafeAreaInsets({.bottom = 20, .left = 100});
  Step();
  // Only the left inset is set, yet the right edge moves in by 100 too, from 2560 to 2460.
  EXPECT_EQ(ScreenRect(area->GetNode()), (Rect{{100, 20}, {2460, 1440}}));
  using enum SafeArea::Mode;
  area->SetModes(Off, On, Off, On);
  // The new modes show without another Step: the left edge stays at 100, while the right and
  // bottom edges return to the screen's.
  EXPECT_EQ(ScreenRect(area->GetNode()), (Rect{{100, 0}, {2560, 1440}}));
}

}  // namespace
}  // namespace ostrel
