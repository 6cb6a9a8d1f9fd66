// The missions' screens: the pass's progress line, the rank views and the completion of a panel.
#include <functional>

#include "data/master/challenge_tables.h"
#include "engine/core/completion_source.h"
#include "engine/scene/scene.h"
#include "mission/challenge/challenge_beginner_page.h"
#include "mission/challenge/challenge_top_achievement_content.h"
#include "mission/challenge/challenge_top_rank_views.h"
#include "mission/challenge/challenge_top_special_content.h"
#include "shell/destinations.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using ChallengeDataUtil::ChallengeAchievementCategory;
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
