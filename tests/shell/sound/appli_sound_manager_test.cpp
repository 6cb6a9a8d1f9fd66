/*
 * Drives the sound manager against an output that makes no sound but records which clips start, at
 * what offset, and which are handed over decoded. Tests ship small generated cue sheets, play them
 * by name and step time by hand. They then compare the recorded starts, the peak level of a bus,
 * the end callbacks and the reports. The last part checks how raw file names turn into paths,
 * depending on whether shipped files are in use.
 */
#include "shell/sound/appli_sound_manager.h"

#include "engine/audio/audio_system.h"
#include "shell/sound/audio_middleware_initializer.h"
#include "shell/sound/raw_resource_manager.h"
#include "tests/shell/sound/sound_fixture.h"
#include "tests/support/sample_media.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An output that shows what has been started on it.
class ListeningOutput final : public AudioOutput {
 public:
  // Writes each start as name@milliseconds, turning the range's start from frames into
  // milliseconds, so a preview from 1.5 s reads "music_1001@1500". The silent output still
  // supplies the voice, so playback runs on as usual.
  std::unique_ptr<OutputVoice> Start(const ClipRange& range, float gain, bool isPaused) override {
    started.push_back(
        fmt::format("{}@{}", range.clip->Name(), range.start / kFramesPerMillisecond));
    return _silent->Start(range, gain, isPaused);
  }
  void Update(double now) override { _silent->Update(now); }
  // Accepting every clip makes this output the receiver of whatever the manager decodes ahead.
  bool WantsDecoded(const AssetPtr<AudioClip>& /*clip*/) const override { return true; }
  void KeepDecoded(const AssetPtr<AudioClip>& clip,
                   std::shared_ptr<const std::vector<float>> samples) override {
    // Empty samples are not counted, so a name in the list means that decoded sound really
    // arrived.
    if (!samples->empty()) decoded.push_back(clip->Name());
  }

  std::vector<std::string> started;
  std::vector<std::string> decoded;

 private:
  std::unique_ptr<AudioOutput> _silent = MakeSilentOutput(0);
};

class AppliSoundManagerTest : public SoundFixture {
 protected:
  // The sample tone's peak, on the music bus.
  static constexpr float kMusicLevel = 0.5f * 0.8f;

  AppliSoundManagerTest() {
    auto output = std::make_unique<ListeningOutput>();
    // The plain pointer is taken before the move, because the audio system owns the output from
    // then on. It stays valid only while the system keeps this output.
    _output = output.get();
    GetSystem<AudioSystem>().SetOutput(std::move(output));
    Await(MakeManager<AudioMiddlewareInitializer>("audiomiddlewareinitializer")->Initialize());
    _sound = MakeManager<AppliSoundManager>("applisoundmanager");
    _sound->Initialize();
    ShipBuilt("raw/audio/ostrel_acf");
    ShipBuilt("raw/audio/se_acb");
    // The built sheets are shipped first, so that Reload finds them; without se_acb the tests of
    // effects would have no cues to play.
    Await(_sound->Reload());
  }

  // The sheet holds a single cue with the same name as its file, so PlayBgm("home") needs only
  // raw/audio/bgm/home_acb.
  static void ShipCue(const std::string& folder, const std::string& cue, double seconds) {
    Ship(fmt::format("raw/audio/{}/{}_acb", folder, cue), MakeCueSheetFile({{cue, seconds}}));
  }
  static float Level(std::string_view bus) { return GetSystem<AudioSystem>().PeakLevel(bus); }
  // Empties the list as it reads it, so a later call returns only what has started since.
  std::vector<std::string> TakeStarted() { return std::exchange(_output->started, {}); }

  ListeningOutput* _output;
  Ref<AppliSoundManager> _sound;
};

TEST_F(AppliSoundManagerTest, MusicThatIsCurrentIsNotRestartedUntilItHasBeenStopped) {
  ShipCue("bgm", "home", 2);
  Await(_sound->PlayBgm("home"));
  _sound->PauseBgm();
  // Asking again for the current music neither restarts nor resumes it: the level stays 0 while it
  // is paused. Only after StopBgm does the same name start from 0 again, which gives the second
  // "home@0".
  Await(_sound->PlayBgm("home"));
  Step(5);
  EXPECT_EQ(Level("MUSIC"), 0);

  _sound->StopBgm();
  Await(_sound->PlayBgm("home"));
  Step(5);
  EXPECT_NEAR(Level("MUSIC"), kMusicLevel, 0.01f);
  EXPECT_THAT(TakeStarted(), ElementsAre("home@0", "home@0"));
}

TEST_F(AppliSoundManagerTest, MusicThatIsStillLoadingIsOvertakenByAStopOrByOtherMusic) {
  for (const char* name : {"a", "b"}) ShipCue("bgm", name, 1);
  // The task is held, not awaited, so that StopBgm comes while the sheet is still loading.
  // Awaiting it afterwards proves that the overtaken call finishes and starts nothing.
  const Task<> stopped = _sound->PlayBgm("a");
  _sound->StopBgm();
  Await(stopped);
  // Here the later request for "a" overtakes "b". Both tasks are awaited before the check, so a
  // late start of "b" would show up in the list.
  const Task<> slow = _sound->PlayBgm("b");
  Await(_sound->PlayBgm("a"));
  Await(slow);
  EXPECT_THAT(TakeStarted(), ElementsAre("a@0"));
}

TEST_F(AppliSoundManagerTest, APreviewFadesAndRepeatsAndLeavesTheVolumeAsItFoundIt) {
  constexpr float kTop = kMusicLevel * 0.8f;
  ShipCue("music", "music_1001", 5);
  ShipCue("bgm", "home", 1);
  Await(_sound->LoadMusic(1001));
  _sound->PlayBgm("music_1001", false, 1.5f, 4.5f);
  // The waits add up to 0.25, 0.75, 2.45, 2.75 and 3.25 s. The range from 1.5 to 4.5 lasts 3 s,
  // with half a second of fade at each end: half level at 0.25, full until 2.5, half at 2.75, and
  // half again at 3.25 in the second pass.
  for (const auto& [seconds, level] :
       {std::pair{0.25, kTop / 2}, {0.5, kTop}, {1.7, kTop}, {0.3, kTop / 2}, {0.5, kTop / 2}}) {
    StepSeconds(seconds);
    EXPECT_NEAR(Level("MUSIC"), level, 0.04f) << seconds;
  }
  // The preview is cut off in the middle of a fade, yet the next music is at full level two steps
  // later, so the fade must not stick to the volume.
  Await(_sound->PlayBgm("home"));
  Step(2);
  EXPECT_NEAR(Level("MUSIC"), kTop, 0.01f);
  // Longer than one pass of the preview, so a repeat left running would add a third
  // "music_1001@1500".
  StepSeconds(4);
  EXPECT_THAT(TakeStarted(), ElementsAre("music_1001@1500", "music_1001@1500", "home@0"));
}

TEST_F(AppliSoundManagerTest, OnlyTheLastVoiceReportsItsEndAndMayStartAnother) {
  ShipCue("voice", "hello", 0.5);
  std::vector<std::string> ended;
  Await(_sound->PlayVoice("hello", true, [&] { ended.push_back("first"); }));
  // Starting this voice drops the first one's callback. Its own callback starts a third voice from
  // inside the end handling, so the manager must be ready for a new voice before it calls back.
  _sound->PlayVoice("hello", true, [&] {
    ended.push_back("second");
    _sound->PlayVoice("hello", true, [&] { ended.push_back("third"); });
  });
  Step(5);
  EXPECT_TRUE(_sound->IsVoiceOutputtingSound());
  // The voice plays on, but at this volume it no longer counts as sounding.
  _sound->SetVolumeVoice(0.05f);
  Step();
  EXPECT_FALSE(_sound->IsVoiceOutputtingSound());
  // Both remaining voices of 0.5 s run out here, while the list that their callbacks refer to
  // still exists.
  StepSeconds(2);
  EXPECT_THAT(ended, ElementsAre("second", "third"));
}

TEST_F(AppliSoundManagerTest, ALoadedSongStartsWithinTheCallAndOnlyItsOwnEndEndsIt) {
  ShipCue("music", "music_1001", 3);
  Await(_sound->LoadMusic(1001));
  EXPECT_FALSE(_sound->IsMusicEnd());
  // The start is cut to whole milliseconds: 1.2509 becomes 1.250, and 30 steps add 0.5 s, which
  // gives exactly 1.75. Before the first step the time still reads 0.
  _sound->SetStartMusicTime(1.2509f);
  EXPECT_TRUE(_sound->PlayMusic(1001).IsDone());
  EXPECT_EQ(_sound->GetMusicTimeSec(), 0);
  Step(30);
  EXPECT_FLOAT_EQ(_sound->GetMusicTimeSec(), 1.75f);

  _sound->PauseMusic();
  _sound->StopMusic();
  EXPECT_EQ(_sound->GetMusicTimeSec(), 0);
  EXPECT_FALSE(_sound->IsMusicEnd());
  // The start time set earlier still holds after a stop. From 1.25 the song of 3 s has 1.75 s
  // left, so 1.8 s reaches its end; from 0 it would not.
  _sound->PlayMusic(1001);
  StepSeconds(1.8);
  EXPECT_TRUE(_sound->IsMusicEnd());
}

TEST_F(AppliSoundManagerTest, FourTapLoopsSoundAtOnceAndEachStopFreesOne) {
  _sound->SetInGameTapSeType(2);
  for (int i = 0; i < 5; ++i) _sound->PlayInGameTap("se_ingame_note_slide", true);
  EXPECT_THAT(TakeStarted(), testing::SizeIs(4));
  // No loop of this name is running, so the call must free none of the slides. Three slide stops
  // then leave one of four loops, which the level after 5 s confirms.
  _sound->StopInGameTap("se_ingame_note_joint");
  for (int i = 0; i < 3; ++i) _sound->StopInGameTap("se_ingame_note_slide");
  StepSeconds(5);
  EXPECT_GT(Level("SE"), 0);
  _sound->PlayInGameTap("se_ingame_note_slide", true);
  EXPECT_THAT(TakeStarted(), ElementsAre("se_ingame_note_slide_type2@0"));
}

// Every effect that a live plays, and no other, so that they all stay decoded together.
TEST_F(AppliSoundManagerTest, ALiveDecodesAheadItsEffectsOfItsTypeOfTapAndItsVoices) {
  ShipCue("voice", "vo_101_combo1", 0.5);
  Await(_sound->CheckCueSheetAndLoad(AppliSoundManager::AudioType::VOICE, "vo_101_combo1"));
  _sound->SetInGameTapSeType(2);
  // The second voice has no loaded sheet and must be passed over without failing the whole call.
  Await(_sound->DecodeInGameSounds({"vo_101_combo1", "vo_999_unloaded"}));

  const std::vector<std::string>& decoded = _output->decoded;
  // The chosen type is added only to cues that have variants: the lane tap and the full combo keep
  // their plain names.
  EXPECT_THAT(decoded, testing::IsSupersetOf({"se_ingame_note_normal_perfect_type2",
                                              "se_ingame_note_slide_type2", "se_ingame_lane_tap",
                                              "se_ingame_note_bonus_get_type2",
                                              "se_ingame_fullcombo_perfect", "vo_101_combo1"}));
  for (const std::string& name : decoded) {
    EXPECT_THAT(name, testing::Not(testing::AnyOf(HasSubstr("_type1"), HasSubstr("_type3"),
                                                  testing::StartsWith("se_tap"))));
  }
}

TEST_F(AppliSoundManagerTest, ADamagedSheetAndAnUnknownCueAreReportedAndTheGameGoesOn) {
  Ship("raw/audio/bgm/home_acb", AsBytes("static"));
  Await(_sound->PlayBgm("home"));
  EXPECT_TRUE(_sound->IsExistSe("se_tap_1"));
  // A cue is matched by its full name, so the beginning of "se_tap_1" is not enough.
  EXPECT_FALSE(_sound->IsExistSe("se_tap"));
  // One failure gives two reports in this order: first the sheet that cannot be read, then the cue
  // that is therefore unknown. PlayBgm still completes.
  EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("bgm/home is damaged"), HasSubstr("\"home\"")));
}

// A voice that cannot be fetched is named in the log, once however often it is asked for, and the
// next voice plays as if nothing had happened.
TEST_F(AppliSoundManagerTest, ASoundThatCannotBeFetchedIsNamedOnce) {
  for (int time = 0; time < 2; ++time) {
    // The caller gets the exception on both attempts; only the report is held back the second
    // time.
    EXPECT_ANY_THROW(Await(_sound->PlayVoice("vo_101_missing", true, {})));
    const std::vector<std::string> reports = TakeReports();
    if (time == 0) {
      EXPECT_THAT(reports, ElementsAre(HasSubstr("The sound voice/vo_101_missing")));
    } else {
      EXPECT_THAT(reports, testing::IsEmpty()) << "named once";
    }
  }
  ShipCue("voice", "hello", 0.5);
  Await(_sound->PlayVoice("hello", true, {}));
  EXPECT_THAT(TakeStarted(), ElementsAre("hello@0"));
}

using RawResourceManagerTest = SoundFixture;

TEST_F(RawResourceManagerTest, AShippedFileCountsOnlyWhileShippedFilesAreInUse) {
  RawResourceManager& raw = RawResourceManager::instance();
  const auto downloaded = [](std::string_view name) {
    return VynFilePath::GetLocalAssetBundleDir() / CryptoUtil::AssetBundleNameToHash(name);
  };
  const auto shipped = Ship("raw/here", AsBytes("sound"));
  EXPECT_EQ(raw.GetFilePath("raw/here"), shipped);
  // A name that is not among the shipped files resolves to its download location, even though
  // nothing is there yet.
  EXPECT_EQ(raw.GetFilePath("raw/absent"), downloaded("raw/absent"));
  EXPECT_TRUE(raw.Download("raw/here").IsDone());

  // From here the shipped copy is ignored although it still exists, so Download has to fetch the
  // file and fails in this setup.
  Await(ResourceManager::SetResourceLoadType(VynEnum::ResourceLoadType::DOWNLOAD));
  EXPECT_EQ(raw.GetFilePath("raw/here"), downloaded("raw/here"));
  EXPECT_ANY_THROW(Await(raw.Download("raw/here")));
}

}  // namespace
}  // namespace ostrel
