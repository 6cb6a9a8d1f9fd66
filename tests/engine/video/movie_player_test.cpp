/*
 * Plays generated movies from a temporary folder and checks the frame shown and the statuses
 * reported. Run advances engine and player together, three steps to a movie frame, and ExpectShown
 * reads the picture itself as well as the frame number.
 */
#include "engine/video/movie_player.h"

#include "engine/os/files.h"
#include "tests/support/engine_test.h"
#include "tests/support/sample_media.h"
#include "tests/support/temporary_folder.h"

namespace ostrel {
namespace {

using enum MovieStatus;
using testing::ElementsAre;

class MoviePlayerTest : public EngineTest {
 protected:
  MoviePlayerTest() {
    _player->SetStatusCallback([this](MovieStatus status) { _heard.push_back(status); });
  }

  void Give(const std::string& name, ByteView file) {
    ReplaceFile(_folder / name, file);
    _player->SetFile(_folder / name);
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      _player->Update(Engine::kFrameSeconds);
    }
  }

  void ExpectShown(int frame) {
    EXPECT_EQ(_player->FrameInfo()->frameNo, frame);
    _player->Present(false);
    Step();
    const auto pixel = _player->Picture()->ToBitmap().At(30, 20);
    // The grey tells which frame was really decoded; the tolerance allows for small differences in
    // colour.
    EXPECT_NEAR(pixel[1], MovieGrey(frame), 2);
    EXPECT_EQ(pixel[3], 255);
  }

  TemporaryFolder _folder;
  std::shared_ptr<MoviePlayer> _player = std::make_shared<MoviePlayer>();
  std::vector<MovieStatus> _heard;
};

TEST_F(MoviePlayerTest, PreparesPlaysPausesAndEnds) {
  for (const bool hasSound : {false, true}) {
    Give("movie", MakeMovieFile(40, hasSound));
    // Cleared after the file is given, so the list compared below starts with Prepare. The second
    // round reuses the player that has just ended.
    _heard.clear();
    _player->Prepare();
    EXPECT_FALSE(_player->FrameInfo());
    Run(2);
    EXPECT_EQ(_player->Picture(), nullptr);

    _player->Start();
    Run(31);
    _player->Pause(true);
    Run(100);
    ExpectShown(10);
    _player->Pause(false);
    // 31 + 87 = 118 steps are just short of the 120 that 40 frames take; four more pass the end,
    // where the last frame stays.
    Run(87);
    EXPECT_EQ(_player->Status(), Playing);
    Run(4);
    ExpectShown(39);
    EXPECT_THAT(_heard, ElementsAre(Preparing, Ready, Playing, PlayEnd));
  }
}

TEST_F(MoviePlayerTest, SeeksBothWaysAndLoops) {
  Give("movie", MakeMovieFile(70, true));
  _player->SetLoop(true);
  _player->Start();
  Run(2);
  for (const int frame : {55, 7, 65}) {
    _player->StopForSeek();
    _player->SetSeekPosition(frame);
    _player->Start();
    ExpectShown(frame);
  }
  // Thirty steps are ten frames: 65 + 10 = 75, which wraps to 5 in a movie of 70.
  Run(30);
  ExpectShown(5);
  EXPECT_THAT(_heard, testing::Not(testing::Contains(PlayEnd)));
}

TEST_F(MoviePlayerTest, ADamagedFileIsAnErrorUnlessItWasReplacedMeanwhile) {
  Give("damaged", AsBytes("no movie"));
  _player->Start();
  Run(2);
  EXPECT_THAT(_heard, ElementsAre(Preparing, Error));
  EXPECT_THAT(TakeReports(), ElementsAre(testing::HasSubstr("damaged")));

  _player->Prepare();
  // The file is replaced before a step has run, so the failure of the damaged one must not reach
  // the new movie.
  Give("movie", MakeMovieFile(5, false));
  _player->Prepare();
  Run(2);
  EXPECT_EQ(_player->Status(), Ready);
}

}  // namespace
}  // namespace ostrel
