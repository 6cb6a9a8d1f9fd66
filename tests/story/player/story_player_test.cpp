#include "data/common/appli_enum/stories.h"
#include "data/rules/story_data.h"
#include "data/rules/story_script.h"
#include "engine/template/template.h"
#include "shell/page/load_template.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_movie_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/sound/raw_resource_manager.h"
#include "story/player/choice_component.h"
#include "story/player/movie_component.h"
#include "story/player/story_play_controller.h"
#include "story/player/story_play_popups.h"
#include "story/story_play_scheduler.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

// The player on its own, over the home page, with a script written here.
class StoryPlayer : public GameTest {
 protected:
  ~StoryPlayer() override { Stop(); }

  // Takes the player off the stage, its camera with it, so that another can start.
  void Stop() {
    if (!player) return;
    player->TearDown();
    player->GetNode().DestroyNow();
    player = {};
  }

  template <class T>
  T Wait(Task<T> task) {
    while (!task.IsDone()) Play("wait frames 1");
    return task.Result();
  }

  void Start(std::vector<StoryData> lines, bool isFullVoice = false) {
    const AssetPtr<Template> prefab = Wait(LoadTemplate(StoryPlayController::kPrefab));
    player = prefab->Instantiate<StoryPlayController>();
    auto context = std::make_shared<StoryPlaySceneContext>();
    context->isFullVoice = isFullVoice;
    context->typeId = 1;
    context->partId = 101;
    context->chapterId = 10101;
    context->episodeId = 1010101;
    Wait(player->Initialize(context, [this] { ++ends; }, std::move(lines)));
    player->StartStory();
    // The title.
    Play("wait seconds 3");
  }

  // A tap that finds the message typed completes it, and the next one moves on.
  void Advance() {
    player->OnClickNextMask();
    player->OnClickNextMask();
    Play("wait frames 2");
  }

  int LineId() const { return player->CurrentLine() ? player->CurrentLine()->id : 0; }

  Ref<StoryPlayController> player;
  int ends = 0;
};

StoryData Say(int id, std::string message, std::string gotoId = {}) {
  return {.id = id, .name = "ひかり", .message = std::move(message), .gotoId = std::move(gotoId)};
}

TEST_F(StoryPlayer, TapsFollowJumpsStopAtChoicesAndEndTheEpisodeOnce) {
  StoryData choice = Say(4, "どっち？", "5|6");
  choice.choice = "右|左";
  Start({Say(1, "一", "3"), Say(2, "飛ばされる"), Say(3, "三"), choice, Say(5, "右へ", "7"),
         Say(6, "左へ"), Say(7, "おしまい")});
  EXPECT_EQ(LineId(), 1);
  Advance();
  EXPECT_EQ(LineId(), 3);
  Advance();
  Advance();
  EXPECT_EQ(LineId(), 4) << "a choice line waits for its choice";
  player->Choice()->OnClickChoice(1);
  Play("wait frames 2");
  EXPECT_EQ(LineId(), 6);
  Advance();
  Advance();
  Advance();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(player->IsStoryEnd());

  std::vector<int> logged;
  for (const StoryData& line : player->LogList()) logged.push_back(line.id);
  EXPECT_THAT(logged, testing::ElementsAre(1, 3, 4, 6, 7));
}

TEST_F(StoryPlayer, BackWalksThePlayedLinesAndLogsEachOnce) {
  Start({Say(1, "一"), Say(2, "二"), Say(3, "三")});
  Advance();
  Advance();
  player->OnClickBack();
  EXPECT_EQ(LineId(), 2);
  player->OnClickBack();
  EXPECT_EQ(LineId(), 1);
  player->OnClickBack();
  EXPECT_EQ(LineId(), 1);
  Advance();
  EXPECT_EQ(LineId(), 2);
  EXPECT_EQ(player->LogList().size(), 3u);
}

TEST_F(StoryPlayer, SkipGoesToTheNextChoiceOrEndsTheEpisode) {
  StoryData choice = Say(3, "どっち？", "4|4");
  choice.choice = "はい|いいえ";
  Start({Say(1, "一"), Say(2, "二"), choice, Say(4, "四")});
  player->OnSkipSelected();
  EXPECT_EQ(LineId(), 3);
  player->OnSkipSelected();
  EXPECT_EQ(LineId(), 3) << "a skip on a choice line plays it again";
  player->OnClickNextMask();
  player->Choice()->OnClickChoice(0);
  player->OnSkipSelected();
  EXPECT_EQ(ends, 1);
}

// The menu folds away once a skip is confirmed, and stays open when it is not.
TEST_F(StoryPlayer, AConfirmedSkipFoldsTheMenu) {
  StoryData choice = Say(3, "どっち？", "4|4");
  choice.choice = "はい|いいえ";
  Start({Say(1, "一"), Say(2, "二"), choice, Say(4, "四")});
  Play(
      "tap OnClickOpenClose\ntap スキップ\nwait open storyskippopup\ntap OnClickNegative\n"
      "wait closed storyskippopup\nwait idle\ntap スキップ\nwait open storyskippopup\n"
      "tap OnClickPositive\nwait closed storyskippopup\nwait gone お気に入り");
  EXPECT_EQ(LineId(), 3);
  Play("tap OnClickOpenClose\nwait text お気に入り");
}

// A skip used to leave the hold of an effect behind: the stage stayed deaf, or a tap played the
// old effect out again and passed a line over.
TEST_F(StoryPlayer, ALineThatReplacesAHoldingEffectTakesTheHoldAway) {
  StoryData burst = Say(1, "きらっ");
  burst.bgEffectFront = "38001";
  StoryData choice = Say(2, "どっち？", "3|3");
  choice.choice = "はい|いいえ";
  Start({burst, choice, Say(3, "三行目は、まだ打たれている途中です。"), Say(4, "四")});
  Play("wait seconds 1");
  EXPECT_TRUE(player->IsLockTapNext());
  player->OnSkipSelected();
  EXPECT_FALSE(player->IsLockTapNext());
  player->OnClickNextMask();
  player->Choice()->OnClickChoice(0);
  Play("wait frames 1");
  player->OnClickNextMask();
  Play("wait seconds 1");
  EXPECT_EQ(LineId(), 3) << "the tap shows the whole message, and plays no old effect out";
}

TEST_F(StoryPlayer, EffectsOnBothLayersHoldTogetherAndMoveOnOnce) {
  StoryData both = Say(1, "二重");
  both.bgEffectBack = "38001";
  both.bgEffectFront = "38001";
  Start({both, Say(2, "二"), Say(3, "三")});
  Play("wait seconds 1");
  player->OnClickNextMask();
  EXPECT_EQ(LineId(), 1) << "a tap during the hold plays the effects out";
  Play("wait seconds 1");
  EXPECT_EQ(LineId(), 2);
  EXPECT_FALSE(player->IsLockTapNext());
}

std::filesystem::path MovieFile(const std::string& path) {
  return RawResourceManager::instance().GetFilePath(AppliMovieManager::GetAssetBundleName(path));
}

// All movies share one surface, which used to hold the last one loaded for every movie line.
TEST_F(StoryPlayer, EachMovieLinePlaysItsOwnMovie) {
  Start({{.id = 1, .movie = "story/dome_open"},
         {.id = 2, .movie = "story/first_light"},
         Say(3, "おしまい")});
  Play("wait seconds 1");
  EXPECT_EQ(player->Movie()->ShownFile(), MovieFile("story/dome_open"));
  Play("wait seconds 5");
  EXPECT_EQ(LineId(), 2);
  EXPECT_EQ(player->Movie()->ShownFile(), MovieFile("story/first_light"));
}

// The skip popup used to end a movie that had ended under it, and pass the next line over.
TEST_F(StoryPlayer, ASkipConfirmedAfterItsMovieEndedDoesNothing) {
  Start({{.id = 1, .movie = "story/dome_open"}, Say(2, "二"), Say(3, "三")});
  // The home page lies over a stage that has no page of its own, so the buttons are called.
  player->Movie()->OnClickSkipButton();
  Play("wait open storyskippopup\nwait seconds 6");
  EXPECT_EQ(LineId(), 2);
  Play("tap OnClickPositive\nwait closed storyskippopup");
  EXPECT_EQ(LineId(), 2);

  // While the movie still plays, the skip ends it and the next line comes.
  Stop();
  Start({{.id = 1, .movie = "story/dome_open"}, Say(2, "二"), Say(3, "三")});
  player->Movie()->OnClickSkipButton();
  Play("tap OnClickPositive\nwait closed storyskippopup");
  EXPECT_EQ(LineId(), 2);
}

// The wait after a message is 1.55 s at the default page speed.
TEST_F(StoryPlayer, AutoWaitsAfterTheMessageAndInAFullyVoicedStoryAfterTheVoice) {
  const auto voiced = [] {
    StoryData line = Say(1, "はじめまして！　朝比奈ひかりです！");
    line.voice1 = "vo_s1010101_07";
    return std::vector<StoryData>{line, Say(2, "二"), Say(3, "三")};
  };
  for (const bool isFullVoice : {false, true}) {
    SCOPED_TRACE(isFullVoice ? "fully voiced" : "voiced");
    Stop();
    Start(voiced(), isFullVoice);
    player->OnClickAuto();
    EXPECT_EQ(LineId(), 1) << "a message that still types is waited for";
    player->OnClickNextMask();
    Play("wait seconds 1.7");
    EXPECT_EQ(LineId(), isFullVoice ? 1 : 2);
    while (AppliSoundManager::instance->IsPlayingVoice()) Play("wait frames 1");
    if (isFullVoice) {
      Play("wait seconds 1.4");
      EXPECT_EQ(LineId(), 1);
      Play("wait seconds 0.3");
      EXPECT_EQ(LineId(), 2);
    }
    player->OnClickAuto();
    Play("wait seconds 3");
    EXPECT_EQ(LineId(), 2) << "auto is off again";
  }
}

TEST_F(StoryPlayer, AMissingPictureStopsThePlayerBeforeItsFirstLine) {
  StoryData line = Say(1, "どこ？");
  line.bg = "nowhere";
  const AssetPtr<Template> prefab = Wait(LoadTemplate(StoryPlayController::kPrefab));
  player = prefab->Instantiate<StoryPlayController>();
  Task<> setUp = player->Initialize(std::make_shared<StoryPlaySceneContext>(), {}, {line});
  while (!setUp.IsDone()) Play("wait frames 1");
  EXPECT_THAT([&] { setUp.Result(); },
              testing::ThrowsMessage<StoryScriptError>(testing::HasSubstr("nowhere")));
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

TEST(StoryDataDownloadPopup, SaysHowMuchIsStillToDownload) {
  EXPECT_EQ(StoryDataDownloadPopup::DownloadSizeText(0), "ダウンロードなし");
  EXPECT_EQ(StoryDataDownloadPopup::DownloadSizeText(1'572'864), "およそ 1.50MB");
}

class StoryNextReadPopup : public EngineTest {};

TEST_F(StoryNextReadPopup, AsksByChapterAndTitleOnlyForTheMainStory) {
  LoadMasterTables({
      {"/message/client", R"([{"id":3050,"message":"{0}章{1}話「{2}」を続けて読みますか？"}])"},
      {"/story/main/chapter/1", R"([{"id":101,"chapter":2}])"},
      {"/story/main/artist/101", R"([{"id":10102,"storyNo":3,"title":"ドームの鐘"}])"},
  });
  StoryPlaySceneContext next;
  next.typeId = static_cast<int>(AppliEnum::StoryType::ARTIST);
  next.partId = 1;
  next.chapterId = 101;
  next.episodeId = 10102;
  EXPECT_EQ(NextReadMessage(next), "2章3話「ドームの鐘」を続けて読みますか？");

  // Another kind of story, and a main story that the tables do not know, are asked plainly.
  for (const AppliEnum::StoryType type :
       {AppliEnum::StoryType::SIDE, AppliEnum::StoryType::PROFILE, AppliEnum::StoryType::EVENT}) {
    next.typeId = static_cast<int>(type);
    EXPECT_EQ(NextReadMessage(next), "続けて読みますか？") << next.typeId;
  }
  next.typeId = static_cast<int>(AppliEnum::StoryType::ARTIST);
  next.episodeId = 10199;
  EXPECT_EQ(NextReadMessage(next), "続けて読みますか？");
}

}  // namespace
}  // namespace ostrel
