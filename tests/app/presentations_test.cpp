/*
 * Runs the full-screen presentations and the reward popup inside a running game and checks their
 * texts, pictures and endings. A presentation returns a Task that must stay unfinished while its
 * view is up, even when the back key is pressed, and be done once the player has tapped through.
 * The fixture's helpers cover both halves: WatchAndPressBack while the view waits, ExpectEnd after
 * the last tap.
 */
#include "shell/view/presentations.h"

#include "card/rank_up/member_rank_up_tanzaku_unit.h"
#include "data/stores/user_info.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "story/story_release_view_controller.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/rows.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {
namespace {

using Texts = std::vector<std::string>;

class Presentations : public GameTest {
 protected:
  static Ref<Component> View() { return Scene::Find<BasePrefabViewController>(); }
  // Compares whole texts, markup such as <br> included; a part of a text does not match.
  static bool Shows(std::string_view text) {
    return std::ranges::count(WidgetTest::TextsOf(View()), text) > 0;
  }

  // The back key must not close a view whose opener waits.
  void WatchAndPressBack() {
    Play("wait seconds 2.5\nback\nwait seconds 0.5");
    ASSERT_TRUE(View());
  }

  // The task being done is not enough: the view must have left the scene too.
  void ExpectEnd(const Task<>& shown) {
    Play("wait seconds 1");
    EXPECT_TRUE(shown.IsDone());
    EXPECT_FALSE(View());
  }
};

TEST_F(Presentations, RewardListNamesExtraRowsFirstAndReportsAnyClose) {
  int closes = 0;
  AppliUiPopupManager::ShowRewardListPopup(
      {.rewards = JsonRows{R"([{"type":4,"masterId":140001001,"number":300}])"},
       .extraRewards = {{.type = RewardType::CURRENCY,
                         .masterId = 110001001,
                         .number = 5,
                         .currencyNameType = RewardListCell::CurrencyNameType::PAID},
                        {.packageName = "おやつセット", .rewards = "3-130001001-2|3-130001002-1"}},
       .caution = "上限を超えました"},
      [&] { ++closes; });
  Play("wait open rewardlist\nwait idle");
  Texts texts = WidgetTest::TextsOf(Scene::Find<RewardListPopup>());
  // Sizes are in UTF-8 bytes, where a kana takes three. Amounts such as "300" fall out, while
  // "コイン" with nine bytes stays.
  std::erase_if(texts, [](const std::string& text) { return text.size() < 6; });
  // The package appears under its own name, not as the two items packed into its rewards string,
  // and both extra rows stand before the coins of the ordinary rewards.
  EXPECT_EQ(texts, (Texts{"以下の報酬を獲得しました", "ダイヤ(有償)", "おやつセット", "コイン",
                          "上限を超えました"}));

  // The back key counts as a close as well, and the callback must run exactly once.
  Play("back\nwait closed rewardlist");
  EXPECT_EQ(closes, 1);
}

TEST_F(Presentations, ACardAmongTheRewardsIsRevealedAndTheListFollows) {
  AppliUiPopupManager::ShowRewardListPopup(
      {.rewards = JsonRows{R"([{"type":2,"masterId":404101,"number":1}])"}});
  // The list may open only after the card's reveal has closed, so the waits follow that order.
  Play(
      "wait open cardrewardanimation\nwait text 【満天のアンコール】\nwait closed "
      "cardrewardanimation");
  Play("wait open rewardlist");
}

TEST_F(Presentations, MembersComeSixAtATime) {
  std::vector<UserMember::RankUpData> rises;
  // Seven members, 101 to 107, fill one view of six strips and a second with one.
  for (int memberId = 101; memberId <= 107; ++memberId) rises.push_back({memberId, 5, 6});
  // Merged before the view is made. Only member 107 has a fan count here, so its line may appear
  // on the second view alone.
  ServerData::userMember->Merge(JsonRows{R"([{"id":"a","memberId":107,"fan":4500}])"});
  const Task<> shown = Presentation::MemberRankUpView(rises);

  for (const std::size_t strips : {6, 1}) {
    WatchAndPressBack();
    EXPECT_EQ(View()->GetNode().GetComponentsInChildren<MemberRankUpTanzakuUnit>().size(), strips);
    EXPECT_EQ(Shows("ファン数<br>4500人達成！"), strips == 1);
    EXPECT_FALSE(shown.IsDone());
    Play("tap OnClickTouchMask");
  }
  ExpectEnd(shown);
  // With nobody to show, the task must end by itself, without a tap and without leaving a view.
  ExpectEnd(Presentation::MemberRankUpView({}));
}

TEST_F(Presentations, ArtistBadgeChangesOnlyWithANewStep) {
  // The first argument is 5 in both rounds. Rank 6 must give two different pictures and rank 8 the
  // same one twice; the bonus texts are "+5%" and "+7%".
  for (const int rank : {6, 8}) {
    ServerData::userInfo->user->rank = rank;
    ServerData::userInfo->user->totalFan = 15000;
    const Task<> shown = Presentation::ArtistRankUpView(5, rank);
    WatchAndPressBack();
    const auto picture = [](const char* name) {
      return View()->GetNode().Find(name)->GetComponent<Image>()->GetSprite();
    };
    EXPECT_EQ(picture("beforeImage") != picture("afterImage"), rank == 6);
    EXPECT_TRUE(Shows("ファン数15000人達成！"));
    EXPECT_TRUE(Shows(fmt::format("+{}%", rank - 1)));
    Play("tap OnClickTouchMask");
    ExpectEnd(shown);
  }
}

TEST_F(Presentations, StoriesAreAnnouncedInTurn) {
  const auto context = std::make_shared<StoryReleaseViewController::Context>();
  context->episodeIds = {1010102, 1010103};
  const Task<> shown = RunView<StoryReleaseViewController>(context);

  for (const char* line : {"【1部1章2話】十二人の新人", "【1部1章3話】いちばん星、点灯"}) {
    Play("wait seconds 0.5");
    // Half a second in, the button to close is not there yet; it is tapped only after the longer
    // wait below.
    EXPECT_FALSE(Shows("閉じる"));
    WatchAndPressBack();
    EXPECT_TRUE(Shows(line));
    // One task covers both episodes, so it must still be open before each tap, the last one
    // included.
    EXPECT_FALSE(shown.IsDone());
    Play("tap 閉じる");
  }
  ExpectEnd(shown);
}

}  // namespace
}  // namespace ostrel
