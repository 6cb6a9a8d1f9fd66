// What a recycled cell of the wheel shows.
#include "music/select/music_cell.h"

#include <gmock/gmock.h>

#include "data/stores/server_data.h"
#include "engine/ui/image.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// One cell is given several records in turn, as happens when the wheel recycles it, and the tests
// look at which of its nodes are active and which texts it holds. What matters is that nothing of
// the earlier record remains.
class MusicCellTest : public WidgetTest {
 protected:
  MusicCellTest() { ServerData::Reset(); }

  // Each call makes a new record, even for the same song. An id of 0 serves for a cell whose song
  // is not known.
  static MusicCell::DataPtr Record(int musicId, int difficult = 1) {
    auto data = std::make_shared<MusicCell::Data>();
    data->dtoMusic = MasterDataAccessor::music.Find(musicId);
    data->difficult = difficult;
    return data;
  }
  bool Shows(std::string_view name) { return cell->GetNode().Find(name)->ActiveSelf(); }

  Ref<MusicCell> cell = Make<MusicCell>("<music-cell/>");
};

// Both records name song 1004, so a cell that skipped the update because the song is unchanged
// would keep the lock and miss the new tap handler.
TEST_F(MusicCellTest, ANewRecordOfTheSameSongBringsItsMarksAndItsTap) {
  int tapped = -1;
  const auto locked = Record(1004);
  locked->isLock = true;
  cell->UpdateContent(locked);
  EXPECT_TRUE(Shows("iconLock"));

  const auto unlocked = Record(1004);
  unlocked->id = 3;
  unlocked->onClick = [&](const MusicCell::DataPtr& data) { tapped = data->id; };
  cell->UpdateContent(unlocked);
  cell->OnClick();
  EXPECT_FALSE(Shows("iconLock"));
  EXPECT_EQ(tapped, 3);
}

TEST_F(MusicCellTest, ACancelledJacketIsLoadedAgain) {
  const CancellationSource first;
  cell->UpdateView(Record(1001), first.Token());
  // Cancelled before time moves on, so the jacket has no chance to appear. If it did, the ASSERT
  // ends the test, as the second load would then prove nothing.
  first.Cancel();
  StepSeconds(1);
  ASSERT_FALSE(Shows("imageJacket"));

  Await(cell->UpdateView(Record(1001)));
  EXPECT_TRUE(Shows("imageJacket"));
  EXPECT_TRUE(cell->GetNode().Find("imageJacket")->GetComponent<Image>()->GetSprite());
}

TEST_F(MusicCellTest, ShowsWhatIsMissing) {
  cell->UpdateContent(Record(1001, /*difficult=*/5));
  EXPECT_THAT(TextsOf(cell), Contains("-"));

  const auto secret = Record(0);
  secret->chapterTitle = "コインライブ";
  secret->rewards = "4-140001001-5000";
  cell->UpdateContent(secret);
  // Gives a jacket still loading for the earlier record time to arrive; it must not show up on the
  // secret song.
  StepSeconds(1);
  EXPECT_THAT(TextsOf(cell), IsSupersetOf({"?", "コインライブ"}));
  EXPECT_TRUE(Shows("iconLock") && Shows("unknownJacket") && Shows("rewardInfo"));
  EXPECT_FALSE(Shows("imageJacket") || Shows("rankInfo"));
}

}  // namespace
}  // namespace ostrel
