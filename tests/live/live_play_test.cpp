#include "data/saves/local_save_in_game.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/os/desktop.h"
#include "engine/render/camera.h"
#include "live/auto_play_manager.h"
#include "live/lanes/music_lane_layout.h"
#include "live/notes/notes_search.h"
#include "live/notes/notes_slide_controller.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/live_test.h"
#include "tests/fixtures/master_data.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;

constexpr int kUpFlickEnd = static_cast<int>(LongFlickType::UpFlick);

TEST_F(LiveTest, TouchesJustInsideAndOutsideEachWindow) {
  constexpr float kMargin = 0.002f;
  constexpr float kWindows[] = {0.05f, 0.083f, 0.108f, 0.125f};
  struct Case {
    float tapTime;
    int judge;
  };
  std::vector<Case> cases;
  float tapTime = 3;
  for (int window = 0; window < 4; ++window) {
    for (const float side : {-1, 1}) {
      for (const int beyond : {0, 1}) {
        // A lane for each, since a note that is not hit stays for a while.
        Add(tapTime + side * (kWindows[window] + (beyond ? kMargin : -kMargin)),
            cases.size() % 3 * 3);
        cases.push_back({tapTime, window + beyond});
        tapTime += 0.25f;
      }
    }
  }
  Start();

  for (std::size_t i = 0; i < cases.size(); ++i) {
    PlayTo(cases[i].tapTime);
    Counts expected = Judged();
    if (cases[i].judge < 4) ++expected[cases[i].judge];
    Tap(i % 3 * 3);
    expected.back() = _missCount;
    EXPECT_EQ(Judged(), expected) << "case " << i;
  }
}

TEST_F(LiveTest, ALongNoteCanBePressedAsLateAsATap) {
  AddLong({{2, 0}, {4, 0}});
  AddLong({{2, 3}, {4, 3}});
  AddLong({{2, 6}, {4, 6}});
  context->speed = 12;
  Start();
  PlayTo(2.07f);
  Down(1, 0);
  PlayTo(2.12f);
  Down(2, 3);
  PlayTo(2.15f);
  EXPECT_EQ(Judged(), (Counts{0, 1, 0, 1, 1}));
}

TEST_F(LiveTest, ATouchTakesOnlyTheNoteThatItMeansAndOnlyOnce) {
  Add(2.125f, 0);
  Add(3, 3);
  Add(3.5f, 3, Kind::UpFlick);
  Add(4, 1, Kind::UpFlick).multiId = 1;
  Add(4, 5, Kind::AllFlick).multiId = 1;
  context->bonusNotesGold = 2;
  Start();

  PlayTo(2);
  ASSERT_EQ(2.125f - _musicCurrentTime, _badBorder);
  Tap(0);
  EXPECT_EQ(_goldNotesBonusCount, 0) << "found, but not judged";
  PlayTo(2.1f);
  Tap(0);
  EXPECT_EQ(_goldNotesBonusCount, 1);

  PlayTo(2.97f);
  Tap(1.7f);
  EXPECT_EQ(_perfectCount, 1) << "the far half of the next lane";
  Tap(2.3f);
  EXPECT_EQ(_perfectCount, 2) << "its near half";

  PlayTo(3.4f);
  Tap(3);
  Flick(3, -20);
  EXPECT_EQ(_combo, 2);
  Flick(3);
  EXPECT_EQ(_combo, 3);

  PlayTo(3.93f);
  Flick(1);
  Flick(1);
  Flick(5, -20);
  PlayTo(4.5f);
  EXPECT_EQ(Judged(), (Counts{5, 0, 0, 0, 0}));
}

TEST_F(LiveTest, TappingUnderASlideEarnsNothing) {
  AddLong({{2, 0}, {2.25f, 1, Kind::LongTiny}, {2.5f, 2}, {3, 4}, {4, 6}});
  Start();
  PlayTo(2);
  Down(1, 0);
  for (const float time : {3.1f, 3.3f, 3.5f}) {
    PlayTo(time);
    Tap(5);
  }
  PlayTo(4.5f);
  EXPECT_EQ(Judged(), (Counts{5, 0, 0, 0, 0}));
  EXPECT_EQ(_combo, 5);
}

TEST_F(LiveTest, LongNotesCanBeDroppedTakenUpAndReleasedEarly) {
  // Taken up beside the lane under which it is then entered.
  AddLong({{2, 0}, {2.5f, 1, Kind::LongTiny}, {3, 2}});
  AddLong({{3.5f, 0}, {3.75f, 0, Kind::LongTiny}, {4, 0}});
  // Missed whole, while its lane's next long begins and a tap takes its start's place in the pool.
  AddLong({{4.5f, 3}, {4.75f, 3}});
  AddLong({{4.9f, 3}, {5.5f, 3}}).longFlickType = kUpFlickEnd;
  Add(6.35f, 6);
  Start();

  PlayTo(2.3f);
  Down(1, 1);
  PlayTo(3.1f);
  Up(1, 2);
  EXPECT_EQ(Judged(), (Counts{2, 0, 0, 0, 1}));

  PlayTo(3.5f);
  Down(1, 0);
  PlayTo(3.93f);
  Up(1, 0);
  EXPECT_EQ(Judged(), (Counts{4, 1, 0, 0, 1}));

  PlayTo(4.9f);
  Down(1, 3);
  PlayTo(5.5f);
  Move(1, 3, 30);
  PlayTo(7);
  EXPECT_EQ(Judged(), (Counts{6, 1, 0, 0, 4}));
}

TEST_F(LiveTest, ALongPressedFromTheNextLaneIsReleasedAsOneOfItsOwn) {
  AddLong({{2, 1}, {3, 1}});
  AddLong({{3.5f, 4}, {4.5f, 4}});
  Start();
  // Released early enough for a Great, which only a release can give.
  PlayTo(2);
  Down(1, 1);
  PlayTo(2.93f);
  Up(1, 1);
  PlayTo(3.5f);
  Down(1, 3.3f);
  PlayTo(4.43f);
  Up(1, 3.3f);
  PlayTo(5);
  EXPECT_EQ(Judged(), (Counts{2, 2, 0, 0, 0}));
  EXPECT_EQ(_combo, 4);
}

TEST_F(LiveTest, AFingerThatTookUpASlideDropsItWhenItLifts) {
  AddLong({{2, 0}, {4, 6}});
  AddLong({{5, 0}, {7, 6}});
  AddLong({{8, 0}, {10, 6}});
  Start();
  PlayTo(3);
  Down(1, 3);
  PlayTo(3.2f);
  Up(1, 3);
  PlayTo(4.5f);
  EXPECT_EQ(Judged(), (Counts{0, 0, 0, 0, 2})) << "lifted long before its end";

  PlayTo(6);
  Down(1, 3);
  PlayTo(7.2f);
  Up(1, 3);
  EXPECT_EQ(Judged(), (Counts{1, 0, 0, 0, 3})) << "held to its end";

  // A tap across a slide that its own finger holds takes nothing from that finger.
  PlayTo(8);
  Down(1, 0);
  PlayTo(8.5f);
  Tap(2);
  PlayTo(10.2f);
  Up(1, 0);
  EXPECT_EQ(Judged(), (Counts{3, 0, 0, 0, 3}));
}

TEST_F(LiveTest, AHeldMiddleSparklesOnlyAfterAPartThatDoes) {
  const auto sparkles = [](int id) { return NotesSearch::ById(id)->NoteSprite().IsLongEffect(); };
  AddLong({{2, 0}, {3, 3}, {4, 3}});
  AddLong({{5, 0}, {6, 3}, {7, 3}});
  Start();
  PlayTo(2);
  Down(1, 0);
  PlayTo(3.05f);
  EXPECT_TRUE(sparkles(2));
  PlayTo(4.1f);
  Up(1, 3);

  // A second finger takes the slide over, and the first one's lift puts out its sparkle.
  PlayTo(5);
  Down(1, 0);
  PlayTo(5.5f);
  Down(2, 2);
  Up(1, 0);
  PlayTo(6.05f);
  EXPECT_FALSE(sparkles(5));
  PlayTo(7.1f);
  Up(2, 2);
  EXPECT_EQ(Judged(), (Counts{6, 0, 0, 0, 0}));
}

TEST_F(LiveTest, TheTimingSettingMovesEveryNoteOfASlide) {
  AddLong({{2, 0}, {2.5f, 3}, {3, 6}});
  Add(3.5f, 2);
  context->timing = -10;
  context->speed = 12;
  Start();
  Run("live play touches late -0.2 until 4");
  EXPECT_EQ(Judged(), (Counts{4, 0, 0, 0, 0}));
}

TEST_F(LiveTest, ChanceTimeRaisesTheScoreFromItsOwnNoteOn) {
  Add(2, 0);
  Add(2.5f, 1).isChorusStart = true;
  Add(3, 2).isChorusStart = true;
  context->isShowChanceTime = false;
  Start();
  PlayTo(2);
  Tap(0);
  PlayTo(3);
  EXPECT_EQ(_score, 1000) << "a missed one opens nothing";
  Tap(2);
  EXPECT_EQ(_score, 2100);
}

TEST_F(LiveTest, ASoloPartShowsFromItsStartToItsEnd) {
  Run("live start 1003 1\n live play nothing until 9.9");
  const auto isShown = [] {
    return MusicIngameBase::instance->GetNode().Find("followSpots")->ActiveInHierarchy();
  };
  EXPECT_FALSE(isShown());
  for (const auto& [time, isSolo] : {std::pair{10.1f, true}, {19.6f, false}, {20.1f, true}}) {
    PlayTo(time);
    EXPECT_EQ(isShown(), isSolo) << time;
  }
}

// A frame that comes seconds late, as after the game stood still while the song played on, carries
// no note past the player: the live pauses before the notes move, and goes on with the song where
// they stand, so every note can still be played.
TEST_F(LiveTest, ALongFrameGivesThePlayerEveryNoteStill) {
  Add(3, 0);
  AddLong({{3, 3}, {3.1f, 4, Kind::LongTiny}, {3.2f, 5}, {3.3f, 6}});
  Add(4, 1);
  Start();
  PlayTo(2);
  Engine::Current().Step(2.5);
  Run("wait frames 1");
  EXPECT_EQ(Judged(), (Counts{0, 0, 0, 0, 0}));
  Run("wait open pausepopup");
  Run("tap 再開する\n wait closed pausepopup\n live play touches until 5");
  EXPECT_EQ(Judged(), (Counts{6, 0, 0, 0, 0}));
}

TEST_F(LiveTest, ASampleChartForgivesWhatTheWindowsAllow) {
  Run("live start 1001 4\n live play touches late 0.07 until 32\n expect live miss 0");
}

TEST_F(LiveTest, TheSameTouchesGiveTheSameScore) {
  const auto play = [this](const std::string& settings) {
    Run("live start 1001 3 " + settings);
    // The skills draw lots.
    Random::Seed(1);
    Run("live play touches late 0.05 until 20");
    return std::pair(_score, Judged());
  };
  const auto first = play("");
  Run("tap OnClickPause\n tap リタイア\n tap リタイアする\n wait page mypage\n wait idle");
  EXPECT_GT(first.second[1], 0);
  EXPECT_EQ(play("isShowNotesEffect=false"), first) << "whatever is shown";
}

TEST_F(LiveTest, APauseInTheMiddleOfALongNoteLosesNothing) {
  AddLong({{2, 2}, {2.75f, 3, Kind::LongTiny}, {3, 4}});
  Add(3.5f, 2, Kind::UpFlick);
  Start();

  // Away when the banner ends, on a system that goes on running frames.
  Engine::Current().SetPaused(true);
  while (_ingameStatus == IngameStatus::Wait) Engine::Current().Step();
  EXPECT_EQ(_ingameStatus, IngameStatus::Pause);
  Run("resume\n tap 再開する");

  PlayTo(2);
  Down(1, 2);
  PlayTo(2.5f);
  Run("pause\n wait seconds 5\n resume\n tap 再開する\n wait seconds 1");
  EXPECT_EQ(_ingameStatus, IngameStatus::Count);
  Run("pause\n resume\n wait seconds 3");
  EXPECT_EQ(_ingameStatus, IngameStatus::Pause) << "the count-down was stopped";
  EXPECT_NEAR(AppliSoundManager::instance->GetMusicTimeSec(), 2.5, 0.04);
  Run("tap 再開する");

  PlayTo(3.48f);
  Flick(2);
  EXPECT_EQ(Judged(), (Counts{4, 0, 0, 0, 0}));
}

// A window that another takes the keyboard from, while its banner is up or while the song plays,
// waits for the player as a minimised one does, and gives every note when it goes on.
TEST_F(LiveTest, AWindowThatLosesTheKeyboardWaitsForThePlayer) {
  Add(3, 0);
  Add(5, 3);
  Start();

  Run("unfocus");
  while (_ingameStatus == IngameStatus::Wait) Engine::Current().Step();
  EXPECT_EQ(_ingameStatus, IngameStatus::Pause) << "the song began without the player";
  Run("resume\n tap 再開する\n live play touches until 4");

  Run("unfocus\n wait open pausepopup\n wait seconds 5");
  EXPECT_EQ(Judged(), (Counts{1, 0, 0, 0, 0}));
  Run("resume\n tap 再開する\n live play touches until 6");
  EXPECT_EQ(Judged(), (Counts{2, 0, 0, 0, 0}));
}

TEST_F(LiveTest, AFingerPutBackDuringTheCountDownCanFlickTheEndOfItsLongNote) {
  AddLong({{2, 1}, {3, 1}}).longFlickType = kUpFlickEnd;
  AddLong({{2, 5}, {3, 5}}).longFlickType = kUpFlickEnd;
  Start();
  PlayTo(2);
  Run("key k down");
  Down(1, 1);
  PlayTo(2.5f);
  Run("tap OnClickPause\n key k up");
  Up(1, 1);
  Run("tap 再開する\n wait seconds 2\n key k down");
  Down(1, 1);
  PlayTo(2.98f);
  Run("key up");
  Move(1, 1, 30);
  PlayTo(3.5f);
  EXPECT_EQ(Judged(), (Counts{4, 0, 0, 0, 0}));
}

TEST_F(LiveTest, AKeyOrAFingerHeldThroughAPauseLeavesItsButtonsFree) {
  AddLong({{2, 1}, {3, 1}});
  AddLong({{2, 5}, {3, 5}});
  Start();
  PlayTo(2);
  Down(1, 1);
  Run("key k down");
  PlayTo(2.5f);
  Run("tap OnClickPause\n tap 再開する\n wait seconds 3");
  // The key that is still down goes down again with the count-down, and its release is judged.
  PlayTo(2.93f);
  Run("key k up");
  PlayTo(3.5f);
  Up(1, 1);
  EXPECT_EQ(Judged(), (Counts{3, 1, 0, 0, 0}));
}

TEST_F(LiveTest, ACardWithoutItsExceedRowPlaysAsItsFirstStage) {
  LoadSampleMasterData({{"/card/exceed/202102", "[]"},
                        {"/card/exceed/202103", R"([{"id":1,"exceed":3,"image":"202103_2"}])"}});
  Add(2, 3);
  Start();
  PlayTo(2);
  Tap(3);
  EXPECT_EQ(Judged(), (Counts{1, 0, 0, 0, 0}));
}

TEST_F(LiveTest, RetiringReportsAndGoesHome) {
  AddLong({{2, 2}, {5, 4}});
  Start();
  PlayTo(2);
  Down(1, 2);
  PlayTo(2.5f);
  Run("tap OnClickPause");
  Up(1, 2);
  Run("tap リタイア\n tap リタイアする\n wait page mypage\n wait idle");
  Run("expect requests 1 retire");
  EXPECT_FALSE(MusicIngameBase::exists());
}

// A retire whose refusal the player closes has not happened: the live waits, paused, to go on or
// to be retired again.
TEST_F(LiveTest, ARefusedRetireLeavesTheLivePaused) {
  Add(4, 3);
  Start();
  PlayTo(2);
  Run("server fail retire code 100001\n tap OnClickPause\n tap リタイア\n tap リタイアする");
  Run("wait open simpleerrorpopup\n tap 閉じる\n wait open pausepopup\n wait idle");
  Run("tap 再開する\n wait closed pausepopup\n wait seconds 3");
  PlayTo(4);
  Tap(3);
  EXPECT_EQ(Judged(), (Counts{1, 0, 0, 0, 0}));

  Run("tap OnClickPause\n tap リタイア\n tap リタイアする\n wait page mypage\n wait idle");
  Run("expect requests 2 retire");
  EXPECT_FALSE(MusicIngameBase::exists());
}

// A retired live has nothing left to show: when the page that it leaves for is refused, it asks
// again once the player has closed the refusal.
TEST_F(LiveTest, ARetiredLiveLeavesAgainWhenItsWayHomeIsRefused) {
  Add(4, 3);
  Start();
  PlayTo(2);
  Run("server fail home/check code 100001\n tap OnClickPause\n tap リタイア\n tap リタイアする");
  Run("wait open simpleerrorpopup\n tap 閉じる\n wait page mypage\n wait idle");
  Run("expect requests 1 retire");
  EXPECT_FALSE(MusicIngameBase::exists());
}

// The same from the break of a run of automatic lives: the run goes on, and ends with the retire.
TEST_F(LiveTest, ARefusedRetireKeepsTheRunOfAutomaticLives) {
  context->isAutoPlay = true;
  Add(4, 3);
  Start();
  EXPECT_FALSE(Desktop::IsScreenSleepAllowed());
  PlayTo(2);
  Run("server fail retire code 100001\n tap autoPause\n tap 中断する\n tap リタイアする");
  Run("wait open simpleerrorpopup\n tap 閉じる\n wait open autoplaypausepopup\n wait idle");
  Run("tap 再開する\n wait closed autoplaypausepopup");
  PlayTo(4.5f);
  EXPECT_EQ(Judged(), (Counts{0, 0, 1, 0, 0}));
  EXPECT_TRUE(AutoPlayManager::instance->IsAutoPlay());

  Run("tap autoPause\n tap 中断する\n tap リタイアする\n wait page mypage\n wait idle");
  Run("expect requests 2 retire");
  EXPECT_FALSE(AutoPlayManager::instance->IsAutoPlay());
  EXPECT_FALSE(LocalSaveInGame::Instance().IsAutoPlay());
  EXPECT_TRUE(Desktop::IsScreenSleepAllowed());
}

TEST_F(LiveTest, MusicThatFallsBehindRestartsAtTheFrameClock) {
  // The tutorial plays its own song. It goes unreported, since the answer would renew the user.
  context->questType = {};
  ServerData::userInfo->user->tutorialCompletedAt.clear();
  Add(6, 3);
  Start();
  ServerData::userInfo->user->tutorialCompletedAt = "2027-01-15 12:00:00";
  PlayTo(4);
  AppliSoundManager::instance->PauseMusic();
  Run("wait frames 11");
  AppliSoundManager::instance->ResumeMusic();
  Run("wait frames 30");
  EXPECT_NEAR(_musicCurrentTime, 4.5, 0.03) << "less than 0.2 s behind";

  AppliSoundManager::instance->PauseMusic();
  Run("wait frames 2");
  AppliSoundManager::instance->ResumeMusic();
  for (int frame = 0; frame < 10; ++frame) {
    Run("wait frames 1");
    ASSERT_TRUE(IsPlaying());
  }
  EXPECT_NEAR(_musicCurrentTime, 4 + 53 / 60.0, 0.04);
  const auto isLoaded = [](int versionId) {
    return GetSystem<AudioSystem>().FindCue(AppliSoundManager::GetMusicCueName(versionId)) !=
           nullptr;
  };
  EXPECT_TRUE(isLoaded(100120100));
  EXPECT_FALSE(isLoaded(context->versionId)) << "the song must not change in mid-live";
}

// A window may take any shape, also in the middle of a song. The stage keeps the nearest layout
// between 4:3 and 20:9, and looks again at the lanes whenever the shape changes, so that after a
// live begun in a wide window both outer edges of the lanes stay on a narrow screen, and every lane
// takes its note.
TEST_F(LiveTest, EveryLaneStaysOnTheScreenWhateverShapeTheWindowTakes) {
  constexpr Vec2 kWindows[] = {{1080, 1920}, {1280, 720}, {900, 1200},
                               {3200, 720},  {600, 800},  {1024, 768}};
  constexpr float kFirst = 3;
  constexpr float kApart = 0.25f;
  const auto timeOf = [&](int window, int lane) { return kFirst + (window * 8 + lane) * kApart; };
  for (int window = 0; window < std::ssize(kWindows); ++window) {
    for (int lane = 0; lane < DEFAULT_LANE; ++lane) Add(timeOf(window, lane), lane);
  }
  Run("size 3200x720");
  Start();

  const MusicIngameBase& live = *MusicIngameBase::instance;
  const auto& pads = live.LaneLayout()->GetLineList();
  const Vec3 half{live.SplitSize() / 2, 0, 0};
  for (int window = 0; window < std::ssize(kWindows); ++window) {
    const Vec2 size = kWindows[window];
    Run(fmt::format("size {}x{}", size.x, size.y));
    PlayTo(timeOf(window, 0) - kApart);
    for (const Vec3 edge :
         {pads.front()->WorldPosition() - half, pads.back()->WorldPosition() + half}) {
      const Vec2 point = live.IngameCamera()->WorldToScreen(edge).Xy();
      EXPECT_TRUE(Screen::Contains(point))
          << "in a window of " << size.x << "x" << size.y << ", at " << point.x;
    }
    for (int lane = 0; lane < DEFAULT_LANE; ++lane) {
      PlayTo(timeOf(window, lane));
      Tap(lane);
    }
  }
  EXPECT_EQ(Judged(), (Counts{42, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace ostrel
