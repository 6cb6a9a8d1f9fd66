// The pictures of other players' rooms in the visit list, on a connection that answers slowly.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/raw_image.h"
#include "room/list/base_room_user_list_popup.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

// Every download answers this much later, as on a slow connection.
constexpr double kLatency = 2;

class RoomThumbnails : public GameTest {
 protected:
  RoomThumbnails() {
    Play(
        "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\n"
        "wait closed rewardlistpopup\nwait idle");
  }

  struct Cell {
    bool hasPicture = false;
    bool showsRing = false;
  };

  static std::vector<Cell> Cells() {
    std::vector<Cell> cells;
    for (const Ref<RoomUserListUnit>& unit : Scene::FindAll<RoomUserListUnit>()) {
      const Node& node = unit->GetNode();
      if (!node.ActiveInHierarchy()) continue;
      const auto dots = node.Find("waiting")->GetComponentsInChildren<Panel>();
      cells.push_back(
          {.hasPicture = node.Find("picture")->GetComponent<RawImage>()->GetTexture() != nullptr,
           .showsRing = std::ranges::any_of(
               dots, [](const auto& dot) { return dot->GetNode().ActiveInHierarchy(); })});
    }
    return cells;
  }
};

// A room whose picture is still being drawn shows the ring of dots in its place, never a blank
// frame. The pages are drawn one after another, but their pictures are fetched together: the
// rooms in sight are all in about as soon as the slowest of their downloads.
TEST_F(RoomThumbnails, RoomsShowTheRingUntilTheirPicturesComeTogether) {
  Play(fmt::format("server fail /Android/ delay {} always\ntap 訪問\nwait open roomvisitlistpopup",
                   kLatency));
  const double opened = Time::Now(Clock::Unscaled);
  std::vector<Cell> cells;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    cells = Cells();
    for (const Cell& cell : cells) EXPECT_NE(cell.hasPicture, cell.showsRing) << "frame " << frame;
    if (!cells.empty() && std::ranges::all_of(cells, &Cell::hasPicture)) break;
    Play("wait frames 1");
  }
  ASSERT_THAT(cells, testing::SizeIs(testing::Ge(3)));
  EXPECT_TRUE(std::ranges::all_of(cells, &Cell::hasPicture));
  const double waited = Time::Now(Clock::Unscaled) - opened;
  EXPECT_LT(waited, 3 * kLatency);
  Play("server mend");
}

}  // namespace
}  // namespace ostrel
