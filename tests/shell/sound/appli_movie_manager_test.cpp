/*
 * Plays small generated movies through the movie manager and checks the clock, the volume, the end
 * callback and the pixels. A test builds a play record, hands it to the manager, and moves time on
 * itself with Step and StepSeconds. Records from the helper share one controller, and each end
 * callback adds its path to one list, so that list tells which movies reached their end and how
 * often.
 */
#include "shell/sound/appli_movie_manager.h"

#include "engine/render/screenshot.h"
#include "engine/video/movie_controller.h"
#include "shell/sound/full_screen_movie.h"
#include "tests/shell/sound/sound_fixture.h"
#include "tests/support/sample_media.h"

namespace ostrel {
namespace {

class AppliMovieManagerTest : public SoundFixture {
 protected:
  AppliMovieManagerTest() {
    Ship("raw/movie/short_usm", MakeMovieFile(10, true));
    Ship("raw/movie/long_usm", MakeMovieFile(60, true));
  }

  // The callback keeps its own copy of path because it runs after this call has returned. It
  // reaches the list through this, so it must not run once the fixture is gone.
  AppliMovieManager::PlayDataPtr Record(const std::string& path, float startTime = 0) {
    return std::make_shared<AppliMovieManager::PlayData>(
        AppliMovieManager::PlayData{.moviePath = path,
                                    .movieController = _controller,
                                    .startTimeSec = startTime,
                                    .onEnd = [this, path] { _ended.push_back(path); }});
  }

  Ref<AppliMovieManager> _movies = MakeManager<AppliMovieManager>("applimoviemanager");
  Ref<MovieController> _controller = Node::Create("movie")->AddComponent<MovieController>();
  std::vector<std::string> _ended;
};

TEST_F(AppliMovieManagerTest, AMutedMovieStartsAtItsStartTimeAndEndsOnce) {
  const auto data = Record("long", 2);
  data->isMute = true;
  EXPECT_EQ(_movies->GetTime(data), 0);
  Await(_movies->Play(data));
  // At 60 steps a second, 32 steps are about 0.53 s, so a start at 2 gives roughly 2.53, which the
  // tolerance accepts as 2.5.
  Step(32);
  EXPECT_NEAR(_movies->GetTime(data), 2.5f, 0.051f);
  EXPECT_EQ(_controller->Player().Volume(), 0);
  StepSeconds(2);
  EXPECT_THAT(_ended, testing::ElementsAre("long"));
}

TEST_F(AppliMovieManagerTest, AStopDuringTheSeekDoesNotStartTheMovieAgain) {
  const auto data = Record("long", 2);
  ASSERT_TRUE(Await(_movies->Load(data)));
  // With the movie loaded beforehand, Play is done on return while the seek to 2 is still pending,
  // so Stop falls inside the seek.
  EXPECT_TRUE(_movies->Play(data).IsDone());
  _movies->Stop(data);
  StepSeconds(4);
  EXPECT_THAT(_ended, testing::IsEmpty());
}

// A story starts its movies just after 0, which seeks to the first frame; a stop then ends the
// movie without its end.
TEST_F(AppliMovieManagerTest, AStartJustAfterZeroSeeksToTheFirstFrameAndAStopIsNoEnd) {
  const auto data = Record("short", 0.00001f);
  ASSERT_TRUE(Await(_movies->Load(data)));
  _movies->PlayStart(data);
  Step(12);
  EXPECT_NEAR(_movies->GetTime(data), 0.2f, 0.051f);
  _movies->Stop(data);
  StepSeconds(1);
  EXPECT_THAT(_ended, testing::IsEmpty());
  EXPECT_EQ(_controller->Player().Status(), MovieStatus::Stop);
}

TEST_F(AppliMovieManagerTest, RecordsThatShareAControllerEachPlayTheirOwnMovie) {
  const auto first = Record("short");
  ASSERT_TRUE(Await(_movies->Load(first)));
  // This load takes over the shared controller, so PlayStart has to bring back the first record's
  // own movie.
  ASSERT_TRUE(Await(_movies->Load(Record("long"))));
  _movies->PlayStart(first);
  StepSeconds(1);
  EXPECT_THAT(_ended, testing::ElementsAre("short"));
}

TEST_F(AppliMovieManagerTest, AMissingDamagedOrOvertakenMovieLoadsAsFalse) {
  EXPECT_FALSE(Await(_movies->Load(Record("missing"))));
  Ship("raw/movie/damaged_usm", AsBytes("snow"));
  EXPECT_FALSE(Await(_movies->Load(Record("damaged"))));
  EXPECT_THAT(TakeReports(), testing::Contains(testing::HasSubstr("is damaged")));

  // Left unawaited on purpose: the next load on the same controller overtakes it, and it must then
  // finish as false instead of hanging.
  const Task<bool> overtaken = _movies->Load(Record("short"));
  EXPECT_TRUE(Await(_movies->Load(Record("long"))));
  EXPECT_FALSE(Await(overtaken));
}

TEST_F(AppliMovieManagerTest, TheFullScreenMovieCoversTheScreenAndLoopsUntilItIsStopped) {
  const auto movie = MakeManager<FullScreenMovie>("fullscreenmovie");
  const int background = TakeScreenshot().At(5, 5)[1];
  Await(movie->Load("long"));
  Await(movie->Play(10));
  // The figures fit 20 frames a second: 60 frames last 3 s, so 4.02 s is 1.02 s into the second
  // pass, at frame 20.
  StepSeconds(4.02);
  EXPECT_NEAR(TakeScreenshot().At(5, 5)[1], MovieGrey(20), 2);
  movie->Stop();
  Step();
  EXPECT_EQ(TakeScreenshot().At(5, 5)[1], background);
}

}  // namespace
}  // namespace ostrel
