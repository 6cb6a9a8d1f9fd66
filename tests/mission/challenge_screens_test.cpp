// The missions' screens: their tabs, the pass's progress line, the rank views and the completion of
// a panel.
#include <functional>

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/completion_source.h"
#include "engine/json/json.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "mission/challenge/challenge_beginner_page.h"
#include "mission/challenge/challenge_top_achievement_content.h"
#include "mission/challenge/challenge_top_common_content.h"
#include "mission/challenge/challenge_top_rank_views.h"
#include "mission/challenge/challenge_top_special_content.h"
#include "shell/destinations.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/badge_unit.h"

namespace ostrel {
namespace {

using ChallengeDataUtil::ChallengeAchievementCategory;
using ChallengeDataUtil::ChallengeType;
using Special = ChallengeTopSpecialContent;

TEST(ChallengePass, TheLineReachesEachRowAtItsPointsAndSharesTheWayToTheNext) {
  const std::vector<int> rows = {10, 20, 30, 40};
  const struct {
    int points;
    float fill;
  } cases[] = {{0, 0},         {5, 1 / 14.0f}, {10, 1 / 7.0f}, {9, 0.9f / 7},
               {25, 4 / 7.0f}, {40, 1},        {99, 1}};
  for (const auto& [points, fill] : cases) {
    EXPECT_NEAR(Special::GaugeValue(rows, points), fill, 1e-6) << points;
  }
  EXPECT_EQ(Special::GaugeValue({}, 10), 0);
}

TEST(ChallengePass, TheStripOpensAtTheFirstRowLeftToReceive) {
  const float width = Special::UNIT_WIDTH;
  EXPECT_EQ(Special::InitialScrollPosition(0, 10, 600), 0);
  EXPECT_NEAR(Special::InitialScrollPosition(2, 10, 600),
              2 * width / (9 * width + Special::UNIT_ROOT_PADDING - 600), 1e-6);
  EXPECT_EQ(Special::InitialScrollPosition(9, 10, 600), 1) << "held at the end";
  EXPECT_EQ(Special::InitialScrollPosition(3, 4, 2000), 0) << "a strip shorter than its view";
}

TEST(ChallengeRankList, ARowNamesItsCategoryLevelAndBonus) {
  const auto rank = std::make_shared<DTOChallengeAchievementRank>();
  rank->id = 3;
  ChallengeTopAchievementBonusPopupUnit::Data data;
  data.bonusTypeName = "ライブ";
  data.master = rank;
  const struct {
    float percent;
    const char* text;
  } cases[] = {{1.5f, "ライブLv.3  スコアUPボーナス1.5%"}, {2, "ライブLv.3  スコアUPボーナス2%"}};
  for (const auto& [percent, text] : cases) {
    rank->totalScoreUpPercent = percent;
    EXPECT_EQ(ChallengeTopAchievementBonusPopupUnit::DescriptionOf(
                  "{0}Lv.{1}  スコアUPボーナス{2}%", data),
              text);
  }
}

class ChallengeListTest : public EngineTest {};

// Missions out of their period are not listed, one that ends this very second is; the reachable
// come first, the received last, each group in table order.
TEST_F(ChallengeListTest, TheOpenMissionsAreListedByWhatTheyAwait) {
  const std::string now =
      AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::GetServerDateTime());
  LoadSampleMasterData(
      {{"/challenge/daily",
        fmt::format(
            R"([{{"id":1,"challengeContentId":1,"startAt":"2020-01-01 00:00:00","endAt":"2099-01-01 00:00:00"}},
                        {{"id":2,"challengeContentId":1,"startAt":"2020-01-01 00:00:00","endAt":"{0}"}},
                        {{"id":3,"challengeContentId":1,"startAt":"2020-01-01 00:00:00","endAt":"2020-02-01 00:00:00"}},
                        {{"id":4,"challengeContentId":1,"startAt":"2098-01-01 00:00:00","endAt":"2099-01-01 00:00:00"}},
                        {{"id":5,"challengeContentId":1,"startAt":"2020-01-01 00:00:00","endAt":"2099-01-01 00:00:00"}},
                        {{"id":6,"challengeContentId":1,"startAt":"2020-01-01 00:00:00","endAt":"2099-01-01 00:00:00"}},
                        {{"id":7,"challengeContentId":1,"startAt":"2020-01-01 00:00:00","endAt":"2099-01-01 00:00:00"}}])",
            now)},
       {"/challenge/daily/detail", R"([{"id":1,"challengeDailyId":1,"step":1,"value":3},
                                      {"id":2,"challengeDailyId":2,"step":1,"value":3},
                                      {"id":3,"challengeDailyId":3,"step":1,"value":3},
                                      {"id":4,"challengeDailyId":4,"step":1,"value":3},
                                      {"id":5,"challengeDailyId":5,"step":1,"value":3},
                                      {"id":6,"challengeDailyId":6,"step":1,"value":3}])"}});
  const auto progress = [](int mission, int value, int receivedStep) {
    return MakeRow(FromJson<UserChallengeAchieveDailyModel>(
        fmt::format(R"({{"id":"d{0}","challengeDailyId":{0},"value":{1},"receivedStep":{2}}})",
                    mission, value, receivedStep)));
  };
  ServerData::userChallengeAchieveDaily->Merge(
      {progress(1, 3, 1), progress(2, 1, 0), progress(5, 3, 0), progress(6, 9, 0)});
  std::vector<int> listed;
  for (const auto& mission :
       ChallengeTopCommonContent::GetChallengeDataList(ChallengeType::DAILY)) {
    listed.push_back(mission.id);
  }
  // Mission 7 has no step in the tables, and is left out rather than break the list.
  EXPECT_EQ(listed, (std::vector<int>{5, 6, 2, 1}));
  EXPECT_TRUE(ChallengeTopCommonContent::GetChallengeDataList(ChallengeType::SPECIAL).empty());
}

class ChallengeViews : public GameTest {
 protected:
  // Opens the rise of the live rank from 1 to 3, which counts the calls of its `onClose`.
  Ref<ChallengeTopRankUpViewController> OpenRankUp() {
    auto context = std::make_shared<ChallengeTopRankUpViewController::Context>();
    context->category = ChallengeAchievementCategory::LIVE;
    context->rankBefore = 1;
    context->rankAfter = 3;
    context->onClose = [this] { ++closes; };
    OpenView(ChallengeTopAchievementContent::RANK_UP_VIEW, std::move(context));
    Play("wait open challengetoprankupview");
    const auto view = Scene::Find<ChallengeTopRankUpViewController>();
    view->ShowAnimation();
    Play("wait control OnClickClose\nwait text ＋2%UP");
    return view;
  }

  int closes = 0;
};

// Whoever waits for the rise goes on once, whether the button, the back key or a new page closes
// the view.
TEST_F(ChallengeViews, TheRankUpViewReportsItsCloseOnceHoweverItIsClosed) {
  const struct {
    const char* name;
    std::function<void()> close;
  } cases[] = {{"its button", [this] { Play("tap OnClickClose"); }},
               {"the back key", [this] { Play("back"); }},
               {"a new page", [] { Destination::Mypage(PageOpening::Rebuild); }}};
  for (const auto& [name, close] : cases) {
    SCOPED_TRACE(name);
    closes = 0;
    OpenRankUp();
    close();
    Play("wait closed challengetoprankupview\nwait page mypage\nwait frames 10");
    EXPECT_EQ(closes, 1);
  }
}

// Only the tab shown first is built as the page opens, yet each tab's badge follows the player's
// missions from the start: the achievement reached by the first live shows on a tab not yet built.
TEST_F(GameTest, TheMissionTabsAreBuiltWhenFirstShownAndTheirBadgesFollowTheData) {
  Play(
      "live start 1001 4\nlive play touches\n"
      "tap until mypage NextButton OK 閉じる OnClickTouchMask\nwait page mypage\n"
      "tap OnClickMissionIcon\nwait page challenge_top\nwait text 1/1\nwait idle");
  const auto tabs = Scene::Find<TabController>();
  ASSERT_TRUE(tabs);
  const auto badges = [&] {
    std::vector<bool> shown;
    for (int tab = 0; tab < 3; ++tab)
      shown.push_back(tabs->GetTabBadgeUnit(tab)->GetNode().ActiveSelf());
    return shown;
  };
  EXPECT_TRUE(Scene::FindAll<ChallengeTopAchievementUnit>().empty());
  const std::size_t passRows = Scene::FindAll<ChallengeTopSpecialUnit>().size();
  EXPECT_EQ(badges(), (std::vector{true, false, true}));

  Play("tap 受け取る\nwait open rewardlistpopup\ntap OK\nwait closed rewardlistpopup\nwait idle");
  EXPECT_EQ(badges(), (std::vector{false, false, true}));

  Play("tap アチーブメント\nwait open tipspopup\ntap 閉じる\nwait closed tipspopup\nwait idle");
  EXPECT_FALSE(Scene::FindAll<ChallengeTopAchievementUnit>().empty());
  Play("tap スペシャル\nwait open tipspopup\ntap 閉じる\nwait closed tipspopup\nwait idle");
  EXPECT_GT(Scene::FindAll<ChallengeTopSpecialUnit>().size(), passRows);
}

// However a receive of the pass ends, refused with a code of its own or by an error popup that ends
// the request, the pass takes taps again.
TEST_F(GameTest, ThePassTakesTapsAgainAfterARefusedReceive) {
  Play(
      "tap OnClickMissionIcon\nwait page challenge_top\ntap スペシャル\nwait open tipspopup\n"
      "tap 閉じる\nwait closed tipspopup\nwait idle");
  const auto pass = Scene::Find<ChallengeTopSpecialContent>();
  ASSERT_TRUE(pass);
  const auto taps = [&] { return pass->GetNode().GetComponent<CanvasGroup>()->IsInteractable(); };
  for (const auto& [code, answer] :
       {std::pair("600001", ""), std::pair("100001", "tap 閉じる\nwait closed simpleerror")}) {
    SCOPED_TRACE(code);
    Play(std::string("server fail challenge/special code ") + code);
    const Task<> receive = pass->ReceiveSpecialReward({1}, {}, pass->DestroyToken());
    Play("wait request challenge/special\nwait frames 5");
    if (*answer) {
      EXPECT_FALSE(taps()) << "held while its popup is up";
      Play(answer);
    }
    Play("wait frames 5");
    EXPECT_TRUE(receive.IsDone());
    EXPECT_TRUE(taps());
  }
  Play("tap プレミアムパス\nwait page shop/pay");
}

// The back key may close the celebration of a panel before its end: the panel goes on.
TEST_F(ChallengeViews, TheEndOfAPanelsCelebrationIsAlsoItsClose) {
  OpenView(ChallengeBeginnerCompleteViewController::kPrefab);
  Play("wait open challengebeginnercompleteview");
  Task<> shown = Scene::Find<ChallengeBeginnerCompleteViewController>()->ShowAnimation();
  Play("wait frames 5");
  EXPECT_FALSE(shown.IsDone());
  Play("back\nwait closed challengebeginnercompleteview");
  EXPECT_TRUE(shown.IsDone());

  OpenView(ChallengeBeginnerCompleteViewController::kPrefab);
  Play("wait open challengebeginnercompleteview");
  shown = Scene::Find<ChallengeBeginnerCompleteViewController>()->ShowAnimation();
  Play("wait closed challengebeginnercompleteview");
  EXPECT_TRUE(shown.IsDone());
}

}  // namespace
}  // namespace ostrel
