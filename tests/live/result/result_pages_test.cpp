// The result's pages and popups by themselves. The journeys play through the whole screen.
#include <algorithm>
#include <functional>
#include <limits>

#include "data/master/music_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/server_data.h"
#include "data/stores/story_stores.h"
#include "engine/text/format.h"
#include "live/music_pre_data.h"
#include "live/music_reward_popup.h"
#include "live/result/card_result.h"
#include "live/result/ingame_event_result_controller.h"
#include "live/result/level_gauge.h"
#include "live/result/music_result.h"
#include "live/result/music_rewards.h"
#include "live/result/user_result.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shell/view/appli_view_controller.h"
#include "story/story_release_view_controller.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/popup_test.h"
#include "tests/fixtures/rows.h"
#include "widgets/gauge/common_gauge.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ResultPages : public PopupTest {
 public:
  // The user before and after the live is one and the same object, so the pages see no change of
  // level unless a test puts another in its place.
  ResultPages() {
    result->_ingameContext = std::make_shared<InGameSceneContext>();
    result->_ingameContext->difficulty = 2;
    result->_fullComboCount = 100;
    result->_bonusSprites.resize(3);
    const auto user = std::make_shared<UserModel>();
    user->tutorialCompletedAt = "2026-04-01 10:00:00";
    result->_prevUserModel = result->_userModel = user;
  }

  // Asks for the state in the hierarchy, so a mark whose parent is hidden counts as hidden too.
  static bool Shows(const Ref<Component>& page, std::string_view name) {
    return page->GetNode().Find(name)->ActiveInHierarchy();
  }

  const std::shared_ptr<IngameResultSceneContext> result =
      std::make_shared<IngameResultSceneContext>();
};

TEST_F(ResultPages, TheMusicPageShowsOnlyTheMarksThatWereEarned) {
  struct Case {
    int perfect, combo, score;
    std::vector<std::string> marks;
  };
  // With 100 notes, 100 perfects earn the perfect mark alone, and a score of 500 only equals the
  // old best, so it is no record. One point more is a record, and a combo of 100 is full. In the
  // last row 99 is one short of full, while the score is high enough for the celebration.
  const Case cases[]{
      {100, 0, 500, {"perfectFullCombo"}},
      {99, 100, 501, {"fullComboImage", "newRecord", "parentCombo"}},
      {99, 99, 9'000'000, {"newRecord", "parentScore", "scoreCelebration", "parentCombo"}},
  };
  const auto page = Make<MusicResult>("<music-result/>");
  result->_preData.preScore = 500;
  for (const Case& each : cases) {
    result->_perfect = each.perfect;
    result->_combo = result->_maxCombo = each.combo;
    result->_score = each.score;
    // The same page is set up again for each case, so the marks of the case before must also be
    // hidden again.
    Await(page->Initialize(result, 1001, false));
    std::vector<std::string> marks;
    // The names stand in the same order as in the table of cases, since the two lists are compared
    // element by element.
    for (const char* name : {"perfectFullCombo", "fullComboImage", "newRecord", "parentScore",
                             "scoreCelebration", "parentCombo"}) {
      if (Shows(page, name)) marks.push_back(name);
    }
    EXPECT_EQ(marks, each.marks) << each.score;
  }
  // The celebration's rays and sparks reach into the score's digits: they are drawn beneath them,
  // and behind the rank that they land with.
  std::vector<std::string> drawn;
  // Notes each node ahead of its children, in the order of the tree, which is taken as the order
  // of drawing. It is a std::function because it has to call itself.
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    drawn.push_back(node.Name());
    for (const Ref<Node>& child : node.Children()) walk(*child);
  };
  walk(page->GetNode());
  const auto at = [&](std::string_view name) { return std::ranges::find(drawn, name); };
  // A name that is not found gives the end of the list, and any found name would compare as lower
  // than that. Without this check a missing node could pass the comparisons below.
  for (const char* name : {"scoreCelebration", "musicScore", "parentScore"}) {
    ASSERT_NE(at(name), drawn.end()) << name;
  }
  EXPECT_LT(at("scoreCelebration"), at("musicScore"));
  EXPECT_LT(at("scoreCelebration"), at("parentScore"));
}

TEST_F(ResultPages, AGaugeFillsOnceForEachLevelAndStaysFullAtTheTop) {
  const auto gauge = Make<CommonGauge>("<gauge/>");
  std::vector<int> levels;
  const auto note = [&](int level) { levels.push_back(level); };
  // Going from 3 to 5 fills the gauge twice, reporting 4 and then 5, and leaves it at the quarter
  // that the new level has already gained.
  Await(RunLevelGauge(
      gauge, {.fromLevel = 3, .toLevel = 5, .topLevel = 6, .endFill = 0.25f, .onLevel = note}));
  EXPECT_THAT(levels, ElementsAre(4, 5));
  EXPECT_EQ(gauge->value(), 0.25f);
  // Level 6 is the top, so the gauge stays full instead of falling back to a fresh start.
  Await(RunLevelGauge(gauge, {.fromLevel = 5, .toLevel = 6, .topLevel = 6}));
  EXPECT_EQ(gauge->value(), 1);
  // A server's level beyond the tables' top runs the gauge no further than the top.
  levels.clear();
  // The distance between these two limits does not fit in an int, so the steps cannot be counted
  // by a plain subtraction of the levels as given.
  Await(RunLevelGauge(gauge, {.fromLevel = std::numeric_limits<int>::min(),
                              .toLevel = std::numeric_limits<int>::max(),
                              .topLevel = 6,
                              .onLevel = note}));
  EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(gauge->value(), 1);
  // With a table's top as huge, the gauge runs through the last few levels alone, in a few seconds.
  levels.clear();
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The last argument bounds the wait by the time that the greatest allowed number of fills takes,
  // plus a second. The final level reported must still be the true top.
  Await(
      RunLevelGauge(gauge, {.fromLevel = 1, .toLevel = kHuge, .topLevel = kHuge, .onLevel = note}),
      kMostGaugeLevels * kGaugeSeconds + 1);
  EXPECT_EQ(std::ssize(levels), kMostGaugeLevels);
  EXPECT_EQ(levels.back(), kHuge);
  EXPECT_EQ(gauge->value(), 1);
}

TEST_F(ResultPages, TheUserPageCountsEveryCoinAndEndsAfterTheLastBonusHasOpened) {
  const auto page = Make<UserResult>("<user-result/>");
  Await(page->Initialize(result, 1001, /*isEvent=*/true));
  QuestEndResponse answer;
  // All four rows pay the same item for different reasons, so they share one icon and one sum:
  // 1000 + 200 + 30 + 4 = 1234. Each amount fills a different digit, so a row left out would show
  // in the total.
  answer.reward = JsonRows{R"([{"masterId":140001001,"number":1000,"reasonId":6},
                               {"masterId":140001001,"number":200,"reasonId":25},
                               {"masterId":140001001,"number":30,"reasonId":21},
                               {"masterId":140001001,"number":4,"reasonId":23}])"};
  page->DropDataSetting(answer);
  const auto icons = [&] {
    return page->GetNode().GetComponentsInChildren<IconUnitComponent>().size();
  };
  EXPECT_THAT(TextsOf(page), Contains("+1234"));
  EXPECT_EQ(icons(), 1u);

  int ends = 0;
  // The callback is set before the animation starts, so that its end cannot be missed.
  page->CloseCallBack([&] { ++ends; });
  page->UserResultAnimation();
  // At 1.1 seconds the two further icons are there but the end has not been reported. It comes
  // within the next second, and once only.
  StepSeconds(1.1);
  EXPECT_EQ(icons(), 3u);
  EXPECT_EQ(ends, 0);
  StepSeconds(1);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(TextsOf(page), Contains("イベント").Times(2));
}

TEST_F(ResultPages, TheNextStoryIsTheFirstThatAsksForMoreFans) {
  // The stories form a chain through nextStoryId. The second asks for 500 fans, the third for the
  // second story instead of fans, and the fourth for 2000 fans.
  LoadSampleMasterData({{"/story/main/artist/10101", R"([
      {"id":1010101,"nextStoryId":1010102},
      {"id":1010102,"nextStoryId":1010103,"releaseConditions":"4-0-500"},
      {"id":1010103,"nextStoryId":1010104,"releaseConditions":"2-1-1010102"},
      {"id":1010104,"releaseConditions":"4-0-2000"}])"}});
  ServerData::userStoryMain->Merge(
      JsonRows{R"([{"id":"a","partId":101,"chapterId":10101,"releasedStoryIds":"1010101"}])"});
  // From 499 fans one is missing to 500. At 500 the search passes over the third story, which asks
  // for no fans, to the fourth: 2000 - 500 = 1500. At 2000 no story asks for more.
  EXPECT_EQ(FansToNextStory(499), 1);
  EXPECT_EQ(FansToNextStory(500), 1500);
  EXPECT_EQ(FansToNextStory(2000), std::nullopt);
}

// The score, the combo, the fans and the experience stand as plain figures, however many their
// digits.
TEST_F(ResultPages, ThePagesWriteTheirFiguresPlain) {
  LoadSampleMasterData();
  result->_score = 21105;
  result->_maxCombo = 1234;
  result->_preData.preScore = 9000;
  const auto music = Make<MusicResult>("<music-result/>");
  Await(music->Initialize(result, 1001, false));
  EXPECT_THAT(TextsOf(music), IsSupersetOf({"21105", "1234", "9000"}));

  // The card before and after the live are separate objects, as the page writes the differences
  // between them: 1500 fans and 20 experience.
  const auto before = std::make_shared<UserCardModel>(
      UserCardModel{.cardId = 303101, .level = 1, .experience = 0, .fan = 0});
  const auto after = std::make_shared<UserCardModel>(
      UserCardModel{.cardId = 303101, .level = 1, .experience = 20, .fan = 1500});
  result->_resultCardModelList = {after};
  const auto cards = Make<CardResult>("<card-result/>");
  // The 10000 is the total of fans before the live. With the 1500 gained, the page writes 11500.
  cards->PrevInitialize({before}, 10000);
  Await(cards->Initialize(result, 1001, false));
  const int maxFan = CardUtil::GetMaxFanNum(*after);
  // A limit below 1000 has no place for a digit separator, so the check of its plain writing would
  // prove nothing.
  ASSERT_GE(maxFan, 1000);
  EXPECT_THAT(TextsOf(cards), IsSupersetOf({std::string("+1500"), std::string("11500人"),
                                            Format("1500/{0}", maxFan), std::string("+20")}));
}

TEST_F(ResultPages, TheCardPageWaitsForTheAnnouncementOfArtistStoriesOnly) {
  const auto page = Make<CardResult>("<card-result/>");
  // Without an artist story among the ids there is nothing to wait for, and the task is done as
  // soon as it is returned.
  EXPECT_TRUE(page->StoryAnimation({2105001}).IsDone());

  // One artist story in the list is enough to hold the page. The task is still open after five
  // seconds, and only closing the view ends it.
  const Task<> announcing = page->StoryAnimation({2105001, 1010102});
  StepSeconds(5);
  const auto view = AppliUiViewManager::instance->GetController()
                        ->GetNode()
                        .GetComponentInChildren<StoryReleaseViewController>();
  EXPECT_FALSE(view->IsCloseByEsc());
  EXPECT_FALSE(announcing.IsDone());
  view->OnClickClose();
  Await(announcing);
}

TEST_F(ResultPages, TheEventPanelLeadsFromItsRewardsToItsStory) {
  const auto panel = Make<IngameEventResultController>("<event-result/>");
  EXPECT_FALSE(panel->IsEvent);
  // The panel has no event until it is given data. The figures expected below come from the sample
  // data that SetEventData makes.
  panel->SetData(IngameEventData::SetEventData());
  EXPECT_THAT(TextsOf(panel), IsSupersetOf({"100", "200", "500", "7000", "32.5", "1000"}));

  StepSeconds(1);
  EXPECT_THAT(TextsOf(AppliUiPopupManager::controller()), IsSupersetOf({"0pt", "1pt", "2pt"}));
  // Closing the rewards is what brings up the story popup, so the first has to be closed before
  // the second can be looked for.
  AppliUiPopupManager::CloseTop();
  StepSeconds(1);
  EXPECT_THAT(TextsOf(AppliUiPopupManager::controller()), Contains("イベントストーリー"));
}

// Each row is marked at once by the best before the live, or by the best now where there was none,
// and the rows that the live has newly reached are stamped after.
TEST_F(ResultPages, TheGoalsAreMarkedByTheBestBeforeTheLiveAndStampedAsItReachedThem) {
  const auto popup =
      Await(AppliUiPopupManager::InstantiatePopup<MusicRewardPopup>(MusicRewardPopup::kPrefab));
  Await(AppliUiPopupManager::Open(popup));
  const auto block = popup->GetNode().GetComponentInChildren<MusicRewards>();
  // The filter has to match the difficulty, song and kind passed to Initialize, so that goals[n]
  // is the row that the block shows at place n. The cases need at least four such goals.
  const auto goals = MasterDataAccessor::musicDetailChallenge.All(1001).Where(
      [](const auto& row) { return row.difficult == 2 && row.type == 1; });
  struct Case {
    int preCombo, maxCombo, markedBefore, markedAfter;
  };
  // Held two goals and reached four; held a combo below the lowest goal and reached three of them,
  // the lowest stamped too; played for the first time, with no record before, and reached three,
  // marked before their stamp.
  const Case cases[]{
      {goals[1]->from, goals[3]->from, 2, 4},
      {goals[0]->from - 1, goals[2]->from, 0, 3},
      {0, goals[2]->from, 3, 3},
  };
  // One block serves all the cases, so Initialize must also clear the stamps that the case before
  // has left.
  for (const Case& each : cases) {
    const MusicPreData before{.preCombo = each.preCombo};
    block->Initialize(MusicChallengeType::Combo, 2, 1001, {.maxCombo = each.maxCombo}, &before);
    // Counts the marks before the animation and again after it. In the first case two goals were
    // held, and the stamps bring the count to four.
    EXPECT_THAT(TextsOf(block), Contains("達成").Times(each.markedBefore)) << each.preCombo;
    Await(block->PlayGetAnimation());
    EXPECT_THAT(TextsOf(block), Contains("達成").Times(each.markedAfter)) << each.preCombo;
  }

  // A stamp jolts up to one and a half times its size above its own, swings back and rests on it.
  const MusicPreData before{.preCombo = goals[1]->from};
  block->Initialize(MusicChallengeType::Combo, 2, 1001, {.maxCombo = goals[2]->from}, &before);
  // The goals at 0 and 1 were held before and the one at 2 is just reached, so the third row is
  // the only one that gets a new stamp.
  const auto stamp =
      block->GetNode().GetComponentsInChildren<RankRewardCell>().at(2)->GetNode().Find("clear");
  auto stamping = block->PlayGetAnimation();
  float largest = 0;
  // The size is sampled once a frame while the task runs, as the peak lies in the middle of the
  // animation and is gone when it ends.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    largest = std::max(largest, stamp->LocalScale().x);
  }
  Await(std::move(stamping));
  // One and a half times above its own size is a peak of 2.5. The bound is lower because the
  // frames need not fall on the exact peak.
  EXPECT_GT(largest, 2.2f);
  EXPECT_FLOAT_EQ(stamp->LocalScale().x, 1);
}

}  // namespace
}  // namespace ostrel
