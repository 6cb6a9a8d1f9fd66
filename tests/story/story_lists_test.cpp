#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/stores/user_info.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "shell/view/base_prefab_view_controller.h"
#include "story/lists/episode_cell.h"
#include "story/lists/story_chapter_list_page.h"
#include "story/lists/story_chapter_reward_popup.h"
#include "story/lists/story_episode_list_page.h"
#include "story/lists/story_member_pages.h"
#include "story/lists/story_mission_view.h"
#include "story/lists/story_top_page.h"
#include "story/story_list_schedulers.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/button/base_button.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {
namespace {

class StoryLists : public GameTest {
 protected:
  static Ref<StoryEpisodeListPrefabSceneController> Page() {
    return Scene::Find<StoryEpisodeListPrefabSceneController>();
  }

  // The favourite toggles of the list's visible units, from the top.
  static std::vector<Ref<BaseImageButton>> Favourites() {
    return Scene::Find<ScrollRectView>()->GetNode().GetComponentsInChildren<BaseImageButton>();
  }

  void OpenEpisodes() {
    Play("tap OnClickStory\ntap OnClickMain\nwait page story_episode_list\nwait idle");
  }

  // Reads the first part, as far as it is out, and logs in again to hear of it.
  void ReadFirstPart(const std::string& more = "") {
    Play("player read-stories 1010203\n" + more +
         "tap OnClickMenu\ntap タイトルへ\nwait page top_main_content\ntap OnClickTouchMask\n"
         "settle home");
    OpenEpisodes();
    Play("wait open storyreleasedpopup\ntap 閉じる\nwait closed storyreleasedpopup");
  }
};

// An answer replaces the chapter's row in the store; a cell drawn again must not show the old one.
TEST_F(StoryLists, AFavouriteStaysMarkedWhenItsCellIsDrawnAgain) {
  OpenEpisodes();
  ASSERT_FALSE(Favourites().front()->isOn);
  Play("tap buttonFavorite\nwait request story/main/favorite\nwait idle");
  EXPECT_TRUE(Favourites().front()->isOn);

  Scene::Find<ScrollRectView>()->RefreshView();
  EXPECT_TRUE(Favourites().front()->isOn);
  Play("tap buttonFavorite\nwait idle");
  Scene::Find<ScrollRectView>()->RefreshView();
  EXPECT_FALSE(Favourites().front()->isOn);
  Play("expect requests 2 story/main/favorite");

  // A refused mark goes back to what the server keeps, whether the refusal is told or not.
  for (const char* refusal :
       {"code 600001\ntap buttonFavorite", "code 100001\ntap buttonFavorite\ntap 閉じる"}) {
    Play(fmt::format("server fail story/main/favorite {}\nwait idle", refusal));
    EXPECT_FALSE(Favourites().front()->isOn) << refusal;
  }
}

// A refusal may still carry a body; it pays nothing, so no list of rewards opens.
TEST_F(StoryLists, ARefusedChapterRewardOpensNoListOfRewards) {
  Play(
      "player read-stories 1010102\ntap OnClickMenu\ntap タイトルへ\nwait page top_main_content\n"
      "tap OnClickTouchMask\nsettle home");
  OpenEpisodes();
  Play(
      "wait open storyreleasedpopup\ntap 閉じる\nwait closed storyreleasedpopup\n"
      "tap OnClickChapterReward\nwait open storychapterrewardpopup\nwait idle");
  Answer("story/main/readMission", 600001,
         R"({"reward":[{"type":4,"masterId":140001001,"number":300}]})");
  Play("tap まとめて受け取る\nwait idle");
  EXPECT_FALSE(Scene::Find<RewardListPopup>());
  EXPECT_TRUE(Scene::Find<StoryChapterRewardPopup>());
}

// A part read through opens on its own last chapter, whose side stories and rewards are still
// there; a chapter read through in the middle of a part leads on to the next.
TEST_F(StoryLists, APartIsChosenOnItsLastChapterReadAndOnlyLeadsOnWithinItself) {
  ReadFirstPart();
  EXPECT_EQ(Page()->PartId(), 102) << "the chapter after the last one read";
  EXPECT_EQ(Page()->ChapterId(), 10201);

  Page()->OnSelectPart(101);
  EXPECT_EQ(Page()->PartId(), 101);
  EXPECT_EQ(Page()->ChapterId(), 10102);
  Play("wait text 初ステージまであと七日");
}

// The next part asks for 300 fans besides the last story of the first: told once for each story.
TEST_F(StoryLists, TheFansThatTheNextStoryNeedsAreToldOnce) {
  ReadFirstPart();
  Play(
      "wait open storymissionviewcontent\nwait text "
      "次のストーリーを読むには、ファン数があと300人必要です");
  Play("tap 閉じる\nwait closed storymissionviewcontent");

  Play("back\ntap OnClickMain\nwait page story_episode_list\nwait idle\nwait seconds 1");
  EXPECT_FALSE(Scene::Find<StoryMissionViewController>());
}

// Fans won while the release has not been counted yet leave nothing to ask for.
TEST_F(StoryLists, APlayerWhoHasTheFansIsNotToldThatSheNeedsMore) {
  ReadFirstPart("player fans 303101 200\nplayer fans 202102 200\n");
  ASSERT_GE(ServerData::userInfo->user->totalFan, 300);
  Play("wait seconds 1");
  EXPECT_FALSE(Scene::Find<StoryMissionViewController>());
}

// The night before the festival is when ねむ's song is written, and reading it releases the song.
TEST_F(StoryLists, AStoryThatReleasesASongNamesIt) {
  EXPECT_EQ(GetReleasedMusicIds(1040102), std::vector<int>{1006});
  EXPECT_TRUE(GetReleasedMusicIds(1010101).empty());
}

// On the map a chapter opens once every artist story of the one before it is read, across parts.
TEST_F(StoryLists, TheMapOpensAChapterWhenTheOneBeforeIsReadThrough) {
  const auto openMap = [this] {
    OpenPage<StoryChapterListScheduler>();
    Play("wait page story_chapter_list\nwait idle");
    return Scene::Find<StoryChapterListPrefabSceneController>();
  };
  auto map = openMap();
  ASSERT_EQ(map->ChapterUnits().size(), 8u);
  EXPECT_TRUE(map->ChapterUnits()[0]->IsReleased());
  EXPECT_FALSE(map->ChapterUnits()[1]->IsReleased());
  EXPECT_EQ(map->CurrentChapterId(), 10101);
  EXPECT_GE(map->ContentWidth(), 1280);

  Play(
      "player read-stories 1010203\ntap OnClickMenu\ntap タイトルへ\nwait page top_main_content\n"
      "tap OnClickTouchMask\nsettle home");
  map = openMap();
  EXPECT_TRUE(map->ChapterUnits()[2]->IsReleased()) << "the first chapter of the second part";
  EXPECT_FALSE(map->ChapterUnits()[3]->IsReleased());
  EXPECT_EQ(map->CurrentPartId(), 102);
  EXPECT_EQ(map->CurrentChapterId(), 10201);
}

// The side and profile stories below a main one share the list's width, so that their kinds and
// numbers are whole in every shape of the screen, the narrowest included.
TEST_F(StoryLists, TheStoriesBelowAMainOneAreNamedWholeInEveryShape) {
  OpenEpisodes();
  Play("tap 2章\nwait text 2章1話");
  for (const char* size : {"1024x768", "1280x720", "1600x720"}) {
    Play(fmt::format("size {}\nwait frames 2\nwait idle", size));
    for (const Ref<Text>& text :
         Scene::Find<ScrollRectView>()->GetNode().GetComponentsInChildren<Text>()) {
      EXPECT_FALSE(text->IsCutOff()) << text->GetText() << " at " << size;
    }
  }
}

// The story top's キャラクター door leads nowhere: the page stays, and nothing opens over it.
TEST_F(StoryLists, TheStoryTopsCharacterDoorDoesNothing) {
  Play("tap OnClickStory\nwait page story_top\ntap キャラクター\nwait seconds 1\nwait idle");
  EXPECT_TRUE(Scene::Find<StoryTopPrefabSceneController>());
  EXPECT_FALSE(Scene::Find<StoryMemberTopPrefabSceneController>());
  Play("wait page story_top\ntap OnClickEvent\nwait page event_album_top");
}

// The members' shelves are each dated by the newest of her stories: ひかり's profile story came out
// last, and her first main story first.
TEST_F(StoryLists, TheMembersShelvesAreDatedByTheNewestOfTheirStories) {
  OpenPage<StoryMemberTopScheduler>();
  Play(
      "wait page story_member_top\n"
      "wait text 朝比奈 ひかり\nwait text 2026/06/18\nwait gone 2025/04/10\n"
      "tap 朝比奈 ひかり\n"
      "wait page story_member_episode_list\nwait text 星のない天文館\nwait text 1章2話");
}

// A member's shelf lists her stories under the chapters that tell them, each named once by its
// part, number and name; a story below it reads as in the chapter's own list, by kind and number.
TEST_F(StoryLists, AMembersShelfNamesEachChapterOnceAboveItsStories) {
  const auto shownTexts = [] { return WidgetTest::TextsOf(Scene::Find<ScrollRectView>()); };
  const auto count = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::count(texts, text);
  };
  OpenPage<StoryMemberTopScheduler>();
  Play(
      "wait page story_member_top\n"
      "tap 朝比奈 ひかり\nwait page story_member_episode_list\nwait idle\n"
      "wait text 1章1話");
  auto texts = shownTexts();
  EXPECT_EQ(count(texts, "1部1章"), 1) << fmt::format("{}", fmt::join(texts, " / "));
  EXPECT_EQ(count(texts, "星のない天文館"), 1);
  EXPECT_GE(count(texts, "main"), 1);

  Play(
      "tap OnClickDetail\nwait open storydetailpopup\nwait text 「1章1話 坂の上のドーム」\n"
      "tap 閉じる\nwait closed storydetailpopup");
  Play("wheel scrollRectView 60\nwait idle\nwait text 4部1章\nwait text 星まつり前夜");
  texts = shownTexts();
  EXPECT_EQ(count(texts, "4部1章"), 1) << fmt::format("{}", fmt::join(texts, " / "));
  EXPECT_EQ(count(texts, "1章1話"), 1);
}

}  // namespace
}  // namespace ostrel
