/*
 * Plays a movie page through scripted taps and waits, and counts how often it reports its end.
 */
#include "shell/movie/movie_scheduler.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

class MoviePage : public GameTest {
 protected:
  void OpenSample() {
    OpenPage<MovieScheduler>(
        [&](MovieSceneContext& context) {
          context.movieFile = "sample";
          context.onNextSceneProcess = [this] { ++ends; };
        },
        PageOpening::Rebuild);
    // Stops with the question about skipping still open, so each test decides whether to answer
    // it.
    Play(
        "wait seconds 2\nwait idle\ntap OnTouchMask\ntap OnClickButton\nwait text "
        "このムービーをスキップしますよろしいですか？");
  }

  int ends = 0;
};

TEST_F(MoviePage, EndsOnceWhetherSkippedOrPlayedToItsEnd) {
  OpenSample();
  Play("tap OnClickPositive");
  EXPECT_EQ(ends, 1);
  Play("wait seconds 10");
  EXPECT_EQ(ends, 1);

  // The question stays unanswered this time: the movie runs out behind it, counts one more end and
  // takes the popup with it.
  OpenSample();
  Play("wait seconds 10");
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
}

TEST_F(MoviePage, GoesBackWhenItsMovieCannotBeLoaded) {
  OpenPage<MovieScheduler>([](MovieSceneContext& context) { context.movieFile = "none"; });
  Play("wait page movie_content\nwait page mypage_main_content\nwait idle");
}

}  // namespace
}  // namespace ostrel
