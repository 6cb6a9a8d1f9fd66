/*
 * Checks the skills of a live from two sides. The LiveSkills tests give an IngameSkillManager one
 * skill made from small master tables and drive it frame by frame through Play. The LiveTest ones
 * mostly play real lives and watch the score, the cut-ins, the voices and the heap. Music time,
 * combo and voltage are globals that the skills read, so a test sets them before the frame that
 * should see them. Where skills draw lots, a seed fixes the outcome.
 */
#include <set>

#include "data/common/audio_paths.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "live/hud/live_skill_card_cell.h"
#include "live/hud/music_ui_controller.h"
#include "live/lanes/music_lane_layout.h"
#include "live/music_game_util.h"
#include "live/skills/ingame_skill_manager.h"
#include "live/skills/skill_cut_in.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/live_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"
#include "tests/support/heap_count.h"

namespace ostrel {
namespace {

using namespace LiveSkillUtil;
using enum ActiveSkillType;
using enum SkillConditionType1;
using MusicGameUtil::JudgeType;

class LiveSkills : public EngineTest {
 protected:
  // A deck of one card, whose skill fires every `step` while the voltage is low.
  void Equip(ActiveSkillType type, SkillConditionType1 trigger, int step, int value1) {
    // All rows use id 1, which the card and its skill level below must match. In these tests
    // value1 is how long or how often the skill works, and value2, 15, is the percentage that
    // TakeSkillScore gives.
    LoadMasterTables({
        {"/card", R"([{"id":1,"skillLiveId":1}])"},
        {"/card/skill/ingame/type", fmt::format(R"([{{"id":{}}}])", int(type))},
        {"/card/skill/ingame/live/master",
         fmt::format(R"([{{"id":1,"type":{},"conditionType1":{},"conditionType2":3}}])", int(type),
                     int(trigger))},
        {"/card/skill/ingame/live/detail/1",
         fmt::format(R"([{{"id":1,"condition1Value":{},"value1":{},"value2":15}}])", step, value1)},
    });
    const auto card = std::make_shared<UserCardModel>();
    card->cardId = card->skillLevel = 1;
    skills.InitCardSkill({card});
  }

  // A frame of play. True when the skill fires.
  bool Play(float seconds = 0) {
    // The music time moves on by the same seconds that are handed to ShowSkill, which keeps the
    // two in step. The skill is activated inside the callback, at once, where a live would have
    // its own work to do.
    bool hasFired = false;
    MusicGameUtil::_musicCurrentTime += seconds;
    skills.ShowSkill(seconds, [&](int index) {
      skills.Activate(index);
      hasFired = true;
    });
    return hasFired;
  }

  IngameSkillManager skills;
};

TEST_F(LiveSkills, ATimedSkillRunsForItsSecondsOfPlay) {
  Equip(ScoreUp, Seconds, 10, 4);
  // The skill is due at 10 seconds, so 9.5 is too early and 10.5 fires it.
  EXPECT_FALSE(Play(9.5f));
  EXPECT_TRUE(Play(1));
  StepSeconds(30);
  // After 3.5 of its 4 seconds the skill still raises the score, and after the other half second
  // it is over. That makes 14.5 seconds of music, so 5.5 more reach 20, the next time due,
  // although the first firing came at 10.5.
  Play(3.5f);
  EXPECT_EQ(skills.TakeSkillScore(), 15) << "frames without play do not count";
  Play(0.5f);
  EXPECT_EQ(skills.TakeSkillScore(), 0);
  EXPECT_TRUE(Play(5.5f)) << "a late frame does not delay the next time";
}

TEST_F(LiveSkills, AFailedSecondConditionUsesUpTheTrigger) {
  Equip(ScoreUpNotes, PerfectNumber, 2, 2);
  // In the first round the second perfect pulls the trigger, but the high voltage blocks it. If
  // that trigger were kept, the first perfect of the second round would fire it, yet it must take
  // two new ones.
  for (const bool isVoltagePlus : {true, false}) {
    MusicGameUtil::_isVoltagePlus = isVoltagePlus;
    skills.SetPerfectSkillCount();
    EXPECT_FALSE(Play());
    skills.SetPerfectSkillCount();
    EXPECT_EQ(Play(), !isVoltagePlus);
  }
  // The skill covers two notes, and each call takes one of them, so the third gets nothing.
  for (const float percent : {15, 15, 0}) EXPECT_EQ(skills.TakeSkillScore(), percent);
}

TEST_F(LiveSkills, AComboSkillNeedsItsExactComboAndSavesThatManyMisses) {
  Equip(AllPerfectNotes, ComboNumber, 5, 2);
  // The skill fires once at 5, and not again while the combo stays there. The combo then jumps
  // over 10 to 11, after which 15 does not fire it either.
  for (const auto& [combo, fires] : {std::pair{5, true}, {5, false}, {11, false}, {15, false}}) {
    MusicGameUtil::_combo = combo;
    EXPECT_EQ(Play(), fires) << combo;
  }
  // A Bad passes unchanged and uses up nothing: the two misses after it are still turned into
  // Perfect, and the third is left a Miss.
  EXPECT_EQ(skills.SkillPerfectCheck(JudgeType::Bad), JudgeType::Bad);
  for (const JudgeType result : {JudgeType::Perfect, JudgeType::Perfect, JudgeType::Miss}) {
    EXPECT_EQ(skills.SkillPerfectCheck(JudgeType::Miss), result);
  }
  // After the reset a combo of 5 counts afresh, as it must when a combo starts again.
  skills.ResetComboSkill();
  MusicGameUtil::_combo = 5;
  EXPECT_TRUE(Play());
}

TEST_F(LiveTest, ASkillOutlastsAPause) {
  for (const float time : {11.5f, 13.0f, 17.5f}) Add(time, 3);
  Start();
  // Plays up to the note before reading the score, so the difference is what this one tap has
  // earned.
  const auto scoreAt = [this](float time) {
    PlayTo(time);
    const int before = MusicGameUtil::_score;
    Tap(3);
    return MusicGameUtil::_score - before;
  };

  // Two cards of the first deck draw lots at 11 s, to raise the score for 5 and for 6 seconds.
  PlayTo(10.9f);
  // Seeded just before the lots are drawn at 11 seconds, so that nothing drawn earlier in the live
  // can shift the outcome.
  Random::Seed(1);
  const int raised = scoreAt(11.5f);
  ASSERT_GT(raised, 1000);
  // The pause of 7 seconds is longer than either skill lasts, so a skill that ran on by the clock
  // would be over when the live resumes.
  Run("tap OnClickPause\n wait seconds 7\n tap 再開する");
  // At 13 seconds only 2 seconds of music have passed since the skills fired. At 17.5 it is 6.5,
  // more than the longer one's 6, and the tap is back to its plain 1000.
  EXPECT_EQ(scoreAt(13), raised);
  EXPECT_EQ(scoreAt(17.5f), 1000);
}

TEST_F(LiveTest, ASkillsVoiceYieldsOnlyToAnotherSkillsThatCanBeHeard) {
  AppliSoundManager& sound = *AppliSoundManager::instance;
  sound.CheckCueSheetAndLoad(AudioPaths::AudioType::VOICE, "vo_101_skill");
  Run("wait frames 10");
  IngameSkillManager skills;
  // An empty cue, when it is played, stops the voice and starts none.
  const auto takesOver = [&] {
    skills.PlaySkillVoice("");
    return !sound.IsPlayingVoice();
  };

  skills.PlaySkillVoice("vo_101_skill");
  EXPECT_FALSE(takesOver());
  // This voice does not go through the skill manager, so what is playing is no longer a skill's
  // voice and a skill may take its place, even with an empty cue.
  sound.PlayVoice("vo_101_skill");
  EXPECT_TRUE(takesOver()) << "after a combo voice has cut in";
  skills.PlaySkillVoice("vo_101_skill");
  EXPECT_TRUE(sound.IsPlayingVoice()) << "after an empty cue";
}

// With these dice the skills of the first deck fire from 11 s on, two at once at 33 and 44 s.
TEST_F(LiveTest, SkillsTakeNothingFromTheHeapInPlay) {
  // The note at 50 seconds keeps the live going beyond the 48 that the loop plays.
  Add(50, 3);
  Start();
  PlayTo(1);
  Random::Seed(2);
  const Ref<SkillCutIn> cutIn = Scene::Find<SkillCutIn>();
  const std::array places{cutIn->GetNode().Find("place0"), cutIn->GetNode().Find("place1")};
  std::array<int, 2> sweeps{};
  const std::vector<Ref<LiveSkillCardCell>> tiles =
      MusicUIController::instance->GetNode().GetComponentsInChildren<LiveSkillCardCell>(
          /*includeInactive=*/true);
  std::set<int> tiledCards;
  const int voices = AppliSoundManager::instance->VoicePlayCount();
  std::vector<float> takingFrames;
  while (MusicGameUtil::_musicCurrentTime < 48) {
    // The state before the frame is kept so that a sweep is counted only when its place turns from
    // hidden to shown, and not in each frame that it lasts.
    const std::array wasShown{places[0]->ActiveSelf(), places[1]->ActiveSelf()};
    int blocks = 0;
    {
      // The counter lives in a block of its own and covers the frame alone. The test's own vector
      // and set take from the heap as well, so they are filled after it.
      const HeapCount count;
      RunFrames();
      blocks = count.Blocks();
    }
    if (blocks != 0) takingFrames.push_back(MusicGameUtil::_musicCurrentTime);
    for (int i = 0; i < 2; ++i) sweeps[i] += !wasShown[i] && places[i]->ActiveSelf();
    for (const Ref<LiveSkillCardCell>& tile : tiles) {
      if (tile->CurrentCardModel()) tiledCards.insert(tile->CurrentCardModel()->cardId);
    }
  }
  EXPECT_THAT(takingFrames, testing::IsEmpty()) << "music times of frames that took from the heap";
  // These lower bounds make sure that skills did fire, with both places used. An empty list of
  // frames would otherwise prove nothing.
  EXPECT_GE(sweeps[0], 4);
  EXPECT_GE(sweeps[1], 2);
  EXPECT_GE(tiledCards.size(), 2u);
  // A voice yields to another skill's that can still be heard.
  EXPECT_GE(AppliSoundManager::instance->VoicePlayCount() - voices, 4);
}

class SkillCutInPlaces : public LiveTest, public testing::WithParamInterface<std::string> {};

TEST_P(SkillCutInPlaces, NeitherFigureCoversALaneAtAnyTimeOfItsSweep) {
  Run("size " + GetParam());
  Add(5, 3);
  Start();
  PlayTo(1);
  const MusicIngameBase& live = *MusicIngameBase::instance;
  const auto& pads = live.LaneLayout()->GetLineList();
  // The pads' positions are their centres, so half a lane is added on the outside to reach the
  // outer edges of the first and last lanes.
  const Vec3 half{live.SplitSize() / 2, 0, 0};
  std::vector<Vec2> edges;
  // Samples both edges every 2 units from the pads to where the notes appear. The points are
  // projected to the screen, where they can be compared with the figures' boxes.
  for (float z = 0; z <= MusicGameUtil::NOTES_INIT_POSITION; z += 2) {
    for (const Vec3 outer :
         {pads.front()->WorldPosition() - half, pads.back()->WorldPosition() + half})
      edges.push_back(live.IngameCamera()->WorldToScreen(outer + Vec3{0, 0, z}).Xy());
  }

  const Ref<SkillCutIn> cutIn = Scene::Find<SkillCutIn>();
  // Called twice so that the second cut-in starts while the first is on, which puts both figures
  // on the screen together.
  cutIn->SetAnimation(nullptr);
  cutIn->SetAnimation(nullptr);
  // The boxes are measured before each step, so the starting position is checked too. A point
  // exactly on a box's border does not count as covered.
  for (int frame = 0; frame < 100; ++frame) {
    for (const char* name : {"figure0", "streak0", "figure1", "streak1"}) {
      const Rect box = ScreenRect(*cutIn->GetNode().Find(name));
      for (const Vec2 point : edges) {
        ASSERT_FALSE(box.min.x < point.x && point.x < box.max.x && box.min.y < point.y &&
                     point.y < box.max.y)
            << name << " at frame " << frame << " covers " << point.x << ", " << point.y;
      }
    }
    Run("wait frames 1");
  }
}

// The shapes go from 4:3 through 16:9 to 20:9, as the room beside the lanes depends on the
// screen's proportions.
INSTANTIATE_TEST_SUITE_P(Screens, SkillCutInPlaces,
                         testing::Values("1024x768", "1280x720", "1600x720"));

}  // namespace
}  // namespace ostrel
