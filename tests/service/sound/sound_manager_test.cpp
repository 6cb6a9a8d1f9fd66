/*
 * Plays short tones from bundles through the sound manager and reads the level of a bus to tell
 * what sounds. The fixture adds a builder for .tone files, builds them into the served content,
 * and has the client fetch the new catalogue before a clip is loaded.
 */
#include "service/sound/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "tests/service/resources/resource_test.h"
#include "tests/support/inline_template.h"
#include "tests/support/sample_media.h"
#include "tools/content/builder.h"

namespace ostrel {
namespace {

// The game keeps no sounds in bundles, so this test brings a builder for them.
void PlanTones(content::Plan& plan) {
  for (const std::string& source : plan.Find(".tone")) {
    // The job takes its own copy of the name, as it may run after the loop has moved on.
    plan.Add(source, [source](content::Job& job) {
      job.AddBundle(content::SingleAssetBundle(content::BundlePathOf(source), AudioClip::kKind,
                                               EncodeClip(RisingTone(1, 1))));
    });
  }
}
const content::BuilderRegistration kTones({.name = "tones", .plan = PlanTones});

class SoundManagerTest : public ResourceTest {
 protected:
  SoundManagerTest() {
    for (const std::string name : {"do", "re", "mi", "fa"})
      Write("content/" + name + ".tone", name);
    Build();
    RestartServer();
    Prepare();
    _sound = CompileInline(R"(
      <template path="sound" controller="SoundManager">
        <node ref="bgmController" with="AudioSource SoundControllerBGM" bus="bgm" loop="true"/>
        <node ref="seController" with="AudioSource SoundControllerSE" bus="se" pool-size="3"/>
        <node ref="voiceController" with="AudioSource SoundControllerVoice"/>
      </template>)")
                 ->Instantiate<SoundManager>();
  }

  // In shares of the sample tone's own level.
  static float Level(std::string_view bus) { return GetSystem<AudioSystem>().PeakLevel(bus) * 2; }

  Ref<SoundManager> _sound;
};

TEST_F(SoundManagerTest, ANewClipReplacesTheOneLoadedLongestAgo) {
  SoundControllerSE& effects = *_sound->seController;
  // The pool has 3 places, so "fa" needs one of them. Playing "do" again does not make it newer:
  // it was loaded first, and its place 0 goes to "fa".
  for (const char* name : {"do", "re", "mi"}) Await(effects.LoadAndPlay(name, " "));
  effects.Play("do", "");
  Await(effects.LoadAndPlay("fa", "fa"));
  EXPECT_EQ(effects.GetPoolId("do"), -1);
  EXPECT_EQ(effects.GetPoolId("fa"), 0);
}

TEST_F(SoundManagerTest, ACopyIsDroppedRightAfterAnotherAndDampedWhileThatSounds) {
  for (const auto& [gap, level] : {std::pair{0.05, 0.0f}, {0.15, 0.875f}}) {
    SoundControllerSE& effects = *_sound->seController;
    Await(effects.LoadAndPlay("do", ""));
    StepSeconds(gap);
    effects.Play("do", "");
    // Until only the copy is left.
    StepSeconds(1.02 - gap);
    // The first tone has ended by 1.02 seconds. A copy begun at 0.05 would sound until about 1.05,
    // so silence shows that it was dropped; one begun at 0.15 still sounds, at 0.875.
    EXPECT_NEAR(Level("se"), level, 0.01f);
    StepSeconds(1);
  }
}

TEST_F(SoundManagerTest, MusicLoopsAndIsStartedAgainOnlyAfterItsOwnStop) {
  SoundControllerBGM& music = *_sound->bgmController;
  Await(music.LoadAndPlay("do", ""));
  // Longer than the clip, so a level measured here comes from the loop.
  StepSeconds(3);
  EXPECT_NEAR(Level("bgm"), 0.7f, 0.01f);
  music.PauseCurrentBgm();
  // A paused clip still counts as the current one, so this call does not start it; after the stop,
  // the same call does.
  music.Play("do", "");
  EXPECT_FALSE(music.IsPlaying());
  music.StopCurrentBgm();
  music.Play("do", "");
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace ostrel
