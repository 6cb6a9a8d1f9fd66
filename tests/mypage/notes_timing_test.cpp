#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "mypage/notes_timing_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr std::array kBeats = {1.42, 3.42, 5.42, 7.42};
constexpr double kHalfFrame = 0.5 / 60;

class NotesTiming : public GameTest {
 public:
  NotesTiming() { Play("tap OnClickMenu\ntap OnClickLiveSetting\ntap 測定する\nwait idle"); }

  static float MusicTime() { return AppliSoundManager::instance->GetMusicTimeSec(); }

  void RunTo(double time) {
    for (int frame = 0; MusicTime() < time - kHalfFrame; ++frame) {
      ASSERT_LT(frame, 600);
      Play("wait frames 1");
    }
  }

  void TapAt(double time) {
    RunTo(time);
    Play("touch 1 down 640 400\nwait frames 1\ntouch 1 up 640 400\nwait frames 1");
  }

  // The four taps as they are shown, and the proposal.
  std::vector<std::string> Result() {
    Play("wait control Save");
    const Node& popup = Scene::Find<NotesTimingPopup>()->GetNode();
    std::vector<std::string> shown;
    for (const auto& text : popup.GetComponentsInChildren<Text>()) {
      if (text->GetNode().Name() == "tapTimingText") shown.push_back(text->GetText());
    }
    shown.push_back(popup.Find("number")->GetComponent<Text>()->GetText());
    return shown;
  }

  int StoredTiming() {
    Play(
        "wait closed notestimingpopup\ntap OnClickCloseIcon\nwait request user/setting/save\nwait "
        "idle");
    return ServerData::userSetting->Data().liveSettingData.timing;
  }

  static bool IsAnySoundPaused() {
    return std::ranges::any_of(Scene::FindAll<AudioSource>(),
                               [](const auto& source) { return source->IsPaused(); });
  }
};

TEST_F(NotesTiming, ProposesHowLateThePlayerIsAndSavesTheirCorrection) {
  Play("tap スタート");
  for (const double beat : kBeats) TapAt(beat + 0.11);
  EXPECT_THAT(Result(), ElementsAre("+5", "+5", "+5", "+5", "5"));

  // Early, far too early, on the beat and a little early: the mean is cut toward zero.
  Play("tap Restart");
  TapAt(kBeats[0] - 0.07);
  TapAt(kBeats[1] - 0.5);
  TapAt(kBeats[2]);
  TapAt(kBeats[3] - 0.09);
  EXPECT_THAT(Result(), ElementsAre("-3", "-20", "0", "-4", "-6"));

  Play("tap inputUnit/+1\ntap Save");
  EXPECT_EQ(StoredTiming(), -5);
  EXPECT_FALSE(IsAnySoundPaused());
}

// A beat that passes without a tap measures nothing: it shows a dash and stays out of the mean.
TEST_F(NotesTiming, MissedBeatsCountNothingAndLeaveNoTapBehind) {
  Play("tap スタート");
  TapAt(0.5);
  TapAt(8.2);
  EXPECT_THAT(Result(), ElementsAre("－", "－", "－", "－", "0"));

  // Only after a missed beat is a tap between two windows taken, and then for the next beat.
  Play("tap Restart");
  TapAt(0.5);
  TapAt(2.4);
  EXPECT_THAT(Result(), ElementsAre("－", "-20", "－", "－", "-20"));

  // Two taps and two silent beats: the mean of the two taps alone, cut toward zero.
  Play("tap Restart");
  TapAt(kBeats[0] - 0.41);
  TapAt(kBeats[1] - 0.15);
  EXPECT_THAT(Result(), ElementsAre("-20", "-7", "－", "－", "-13"));

  Play("tap OnCancel");
  EXPECT_EQ(StoredTiming(), 0);
}

TEST_F(NotesTiming, TheBellsRingOnTheBeats) {
  const auto level = [] { return GetSystem<AudioSystem>().PeakLevel("MUSIC"); };
  Play("tap スタート");
  for (const double beat : kBeats) {
    RunTo(beat - 0.04);
    const float before = level();
    RunTo(beat + 0.02);
    EXPECT_GT(level(), 3 * before) << beat;
  }
  RunTo(8.6);
  EXPECT_FALSE(AppliSoundManager::instance->IsMusicEnd());
}

TEST_F(NotesTiming, NoWayOutLeavesTheMusicPaused) {
  Play("back\nwait seconds 1\nwait open notestimingpopup");
  EXPECT_TRUE(IsAnySoundPaused());
  AppliUiPopupManager::CloseAll();
  Play("wait closed notestimingpopup\nwait idle");
  EXPECT_FALSE(IsAnySoundPaused());
  EXPECT_EQ(MusicTime(), 0);
}

}  // namespace
}  // namespace ostrel
