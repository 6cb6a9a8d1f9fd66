/*
 * Plays scripted taps in the running game to check what the settings popup does with sound, with
 * the live settings and with the note preview. Play carries out a script, and the tests then read
 * the result from the game's own singletons and scene nodes. The fixture opens the menu, the
 * popup's controls change values or their own view, and Close ends the popup and waits until its
 * save has been sent. The last test needs no game: it builds one stepper widget alone and collects
 * what it reports.
 */
#include "data/saves/local_save_setting.h"
#include "data/stores/server_data.h"
#include "data/stores/user_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/json/json.h"
#include "engine/scene/scene.h"
#include "live/in_game_scene_context.h"
#include "live/music_ingame_base.h"
#include "live/notes/notes_slide_controller.h"
#include "live/notes_speed_viewer.h"
#include "live/preview_note.h"
#include "mypage/setting_popup.h"
#include "mypage/settings/value_set_unit.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Settings : public GameTest {
 public:
  Settings() { Play("tap OnClickMenu"); }

  // Sources that are paused or stopped are left out. Several may be playing at once, in no
  // promised order, so the tests ask with Contains for one volume among them.
  static std::vector<float> PlayingVolumes() {
    std::vector<float> volumes;
    for (const auto& source : Scene::FindAll<AudioSource>()) {
      if (source->Status() == AudioStatus::Playing) volumes.push_back(source->Volume());
    }
    return volumes;
  }

  // The wait for the save request comes before the wait for idle, so a test that compares stored
  // values after Close does not do so before the popup has sent them.
  void Close() { Play("tap OnClickCloseIcon\nwait request user/setting/save\nwait idle"); }
};

TEST_F(Settings, AVolumeAppliesAtOnceAndLeavesZeroForItsUsualValue) {
  // A reference, not a copy: each check below reads the value as the last tap left it.
  const float& bgm = LocalSaveSetting::Instance().bgm;
  Play("tap OnClickSetting\ntap soundSettingBgm/slider");
  EXPECT_EQ(bgm, 0.5f);
  EXPECT_THAT(PlayingVolumes(), Contains(0.5f));

  Play("tap soundSettingBgm/onOffButton");
  EXPECT_EQ(bgm, 0);
  // The same tap gave 0.5 above. From zero it gives 0.8 instead, the usual value, wherever on the
  // slider it lands.
  Play("tap soundSettingBgm/slider");
  EXPECT_EQ(bgm, 0.8f);
}

TEST_F(Settings, TheSoundTabSaysWhenThereIsNoDevice) {
  // Looks the popup up anew at each call, because the test closes one popup and opens another
  // between its two checks.
  const auto isNoticed = [] {
    return Scene::Find<SettingPopup>()->GetNode().Find("noDeviceNotice")->ActiveSelf();
  };
  Play("tap OnClickSetting\nwait text ムービー");
  EXPECT_FALSE(isNoticed());
  Play("tap OnClickCloseIcon\nwait closed settingpopup");

  // The device is taken away while no popup is open, so the second popup meets its absence as it
  // opens.
  GetSystem<AudioSystem>().UseDevice(nullptr);
  Play(
      "tap OnClickSetting\nwait text "
      "サウンドデバイスが見つかりません。音は鳴りませんが、音量の設定は保存されます。");
  EXPECT_TRUE(isNoticed());
  // The volumes are kept all the same, for the next start.
  Play("tap soundSettingBgm/slider");
  EXPECT_EQ(LocalSaveSetting::Instance().bgm, 0.5f);
}

TEST_F(Settings, TheSamplesRepeatAndEndWithThePopup) {
  // The greeting has to come, go and come again: a single wait for it would also pass for a sample
  // that plays once.
  Play(R"(tap OnClickSetting
          tap システム
          wait text プロデューサー、おはようございます！今日も最高のステージにしましょうね！
          wait gone プロデューサー、おはようございます！今日も最高のステージにしましょうね！
          wait text プロデューサー、おはようございます！今日も最高のステージにしましょうね！
          tap サウンド
          tap soundSettingVoice/slider)");
  // The voice may start some frames after the tap, so it is polled for up to 60 frames. If it
  // never starts the test stops at the ASSERT, since silence after closing would then prove
  // nothing.
  for (int frame = 0; frame < 60 && !AppliSoundManager::instance->IsPlayingVoice(); ++frame) {
    Play("wait frames 1");
  }
  ASSERT_TRUE(AppliSoundManager::instance->IsPlayingVoice());
  Play("back\nwait closed settingpopup\nwait frames 2");
  EXPECT_FALSE(AppliSoundManager::instance->IsPlayingVoice());
  Play("wait seconds 6");
}

TEST_F(Settings, EachControlWritesItsOwnFieldAndOnlyClosingStoresThem) {
  LiveSettingData& stored = ServerData::userSetting->Data().liveSettingData;
  // Out of range, and without a control: both are kept as they came.
  stored.notesSpeed = 20;
  stored.isShowSoloPartPerformance = false;
  // Copied after the two changes above, so the comparisons also demand that 20 and false survive
  // the popup.
  LiveSettingData expected = stored;

  // The popup is waited on to show 12.0 while the field holds 20, so what is on show must not be
  // written back. The drag begins on a button and the wheel turns over a stepper that are also
  // tapped; the values expected below count the taps alone.
  Play(R"(tap OnClickLiveSetting
          wait text 12.0
          tap 自分で決める
          tap confirmOnOffButton
          tap timingInputUnit/-1
          tap design3
          tap bonusNotesColorChangeOnOffButton
          drag confirmOnOffButton 0 -300
          tap vibrationOnOffButton
          tap laneAlphaInputUnit/-10
          tap notesSizeInputUnit/+5
          wheel laneAlphaInputUnit 20
          tap longLineAlphaInputUnit/-10
          tap sameLineAlphaInputUnit/-10
          tap sameLineAlphaInputUnit/-10
          tap fastSlowOnOffButton
          tap mirrorModeOnOffButton
          tap 背景
          tap シンプル
          tap mvOnOffButton
          tap brightInputUnit/+1
          tap 演出
          tap skillOnOffButton
          tap notesEffectOnOffButton
          tap comboOnOffButton)");
  // Comparing the whole data as JSON catches a control that writes another's field, which a check
  // of single fields would miss.
  EXPECT_EQ(ToJson(stored), ToJson(expected));
  Close();

  // The steps add up: two taps of -10 leave sameTapLineAlpha at 80, so it began at 100, and one
  // tap leaves longLineAlphe at 90.
  expected.notesSpeedType = 1;
  expected.timing = -1;
  expected.notesDesignId = 3;
  expected.laneAlpha = 60;
  expected.notesSize = 105;
  expected.longLineAlphe = 90;
  expected.sameTapLineAlpha = 80;
  expected.bgType = 2;
  expected.bgBrightness = 9;
  expected.isShowFastOrSlow = expected.isMirrorMode = expected.isPrioritizeMV = true;
  expected.isShowSettingBeforeLiveStart = expected.isBonusNotesEffect = expected.isVibration =
      false;
  expected.isShowSkillPerformance = expected.isShowNotesEffect = expected.isShowCombo = false;
  EXPECT_EQ(ToJson(stored), ToJson(expected));
}

TEST_F(Settings, TheNextLiveIsPlayedWithWhatWasChosenBeforeIt) {
  Play(R"(tap OnClickQuest
          wait open musicranking
          tap 閉じる
          tap 決定
          wait page quest_deck
          wait idle
          tap OnClickLiveSetting
          tap 自分で決める
          tap -1.0
          tap confirmOnOffButton
          tap design2)");
  for (int step = 0; step < 6; ++step) Play("tap timingInputUnit/+1");
  Play("tap サウンド\ntap soundSettingMusic/slider\ntap selectUnit/OnClickNext");
  Close();
  // The play stops at 15 with the live still there, so its context can be asked below.
  Play("tap OnClickStart\nlive play touches late 0.12 until 15");

  const auto context = MusicIngameBase::instance->IngameContext();
  EXPECT_EQ(context->speed, 9);
  EXPECT_EQ(context->notesDesignId, 2);
  EXPECT_THAT(PlayingVolumes(), Contains(0.5f));
  // The one step of selectUnit made in the sound tab shows here in the cue's name.
  EXPECT_EQ(AppliSoundManager::instance->GetInGameTapCueName("tap"), "tap_type2");
  // Six steps of timing make up for being that late.
  EXPECT_GT(MusicGameUtil::_perfectCount, 0);
  // These three would also hold if no note had been judged at all, which is why the count of
  // perfects is checked with them.
  Play("expect live great 0\nexpect live good 0\nexpect live miss 0");
}

// Past the judgement line the note is gone, or the preview's frame, lower down, would cut it in
// two. It may show for the one frame in which it crosses the line.
TEST_F(Settings, ThePreviewTakesANewSpeedAtItsNextFallAndGoesWithThePopup) {
  Play("tap OnClickLiveSetting\nwait idle");
  const Ref<Node> note = Scene::Find<PreviewNote>()->GetNode().Find("notes");
  const Ref<NotesSlideController> picture = note->GetComponentInChildren<NotesSlideController>();
  int framesShownPastTheLine = 0;
  // Steps one frame at a time while y sinks; the first rise is the jump back to the top, and the
  // frames until then, at 60 a second, are the time: 105 frames give 1.75. After 599 frames
  // without a jump it returns infinity, so the check fails instead of running on.
  const auto secondsToNextFall = [&] {
    for (int frames = 1; frames < 600; ++frames) {
      const float before = note->LocalPosition().y;
      Play("wait frames 1");
      if (note->LocalPosition().y > before) return frames / 60.0;
      if (note->LocalPosition().y < -1 && picture->IsActive()) ++framesShownPastTheLine;
    }
    return HUGE_VAL;
  };
  // The first call starts somewhere within a fall, so its time is dropped; it only brings the test
  // to the start of the next one.
  secondsToNextFall();
  // Set just after a fall has begun: that fall still takes the old 1.75 seconds, and only the one
  // after it takes 4.54.
  Scene::Find<NotesSpeedViewer>()->PlayViewStatus(1);
  EXPECT_NEAR(secondsToNextFall(), 1.75, 0.05);
  EXPECT_NEAR(secondsToNextFall(), 4.54, 0.05);
  // Counted over all three calls, the first one included.
  EXPECT_EQ(framesShownPastTheLine, 0);
  Close();
  EXPECT_FALSE(Scene::Find<NotesSpeedViewer>());
}

using Stepper = WidgetTest;

TEST_F(Stepper, OffersItsStepsAndKeepsWithinItsBounds) {
  const auto unit = Make<InGameSettingTabContant::ValueSetUnit>("<value-set-unit/>");
  std::vector<float> reported;
  unit->Initialize({.initValue = 2.25f,
                    .decimalPoint = 1,
                    .max = 3,
                    .minus1Value = -1,
                    .plus1Value = 0.5f,
                    .defaultValue = 1,
                    .onChange = [&](float value) { reported.push_back(value); }});
  // 2.25 is shown with one decimal as 2.2, and a step upward carries its plus sign. Steps that
  // were not given add no text.
  EXPECT_THAT(TextsOf(unit), ElementsAre("-1", "2.2", "+0.5"));
  unit->OnClickValue(1);
  unit->SetValue(2);
  unit->OnClickReset();
  // 2.25 + 1 would be 3.25 and is held at the maximum of 3. SetValue reports nothing, so the next
  // report is the reset to 1.
  EXPECT_THAT(reported, ElementsAre(3, 1));
}

}  // namespace
}  // namespace ostrel
