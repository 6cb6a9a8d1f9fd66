/*
 * Runs missions' transitions inside the running game and reads where they lead from the scheduler
 * that the scene manager holds afterwards. Each test builds a mission with a chosen transition and
 * condition, hands it to DoTransition, and checks the context of the requested page or that
 * nothing was requested.
 */
#include "mission/challenge_transition.h"

#include "data/master/challenge_tables.h"
#include "data/master/quest_tables.h"
#include "music/quest_music_list_scheduler.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "story/story_list_schedulers.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using MissionTry = GameTest;

SchedulerPtr Requested() {
  return AppliUiChangeSceneManager::instance->currentSceneScheduler();
}

ChallengeDataUtil::ChallengeData GuideMission(std::string transition, std::string condition) {
  ChallengeDataUtil::ChallengeData mission(*MasterDataAccessor::challengeGuide.All().front());
  mission.transition = std::move(transition);
  mission.condition = std::move(condition);
  return mission;
}

TEST_F(MissionTry, LeadsToTheScreenOfItsContentWithItsCondition) {
  // The condition is a music id, yet the context must name the chapter that holds that music.
  const auto chapter = MasterDataAccessor::questMainChapter.All().back();
  ChallengeDataUtil::DoTransition(GuideMission("LIVE_MAIN", std::to_string(chapter->musicId)));
  // Casting to a reference throws std::bad_cast if another page's context was requested, so a
  // wrong destination fails here.
  const auto& live = dynamic_cast<QuestMusicListSceneContext&>(*Requested()->sceneContext);
  EXPECT_EQ(live.chapterId, chapter->id);
  Play("wait page quest_music_list");

  // A story mission's condition is a story id, which the episode list would take for a part.
  ChallengeDataUtil::DoTransition(GuideMission("STORY_EPISODE_LIST", "1010203"));
  const auto& story = dynamic_cast<StoryEpisodeListSceneContext&>(*Requested()->sceneContext);
  EXPECT_EQ(story.partId, 0);
  EXPECT_EQ(story.chapterId, 0);
}

TEST_F(MissionTry, AMissionThatLeadsNowhereStaysOnItsPage) {
  // Taken before the transition, so that equality afterwards shows no other scheduler took its
  // place.
  const SchedulerPtr shown = Requested();
  ChallengeDataUtil::DoTransition(GuideMission("NONE", "12"));
  EXPECT_EQ(Requested(), shown);
}

}  // namespace
}  // namespace ostrel
