// The rules that read the player's stores.
#include "data/common/appli_date_time_util.h"
#include "data/master/challenge_tables.h"
#include "data/master/master_data_archive.h"
#include "data/rules/challenge_data_util.h"
#include "data/rules/release_conditions_util.h"
#include "data/rules/stamina_util.h"
#include "data/rules/user_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_info.h"
#include "engine/json/json.h"
#include "tests/fixtures/master_data.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using namespace std::chrono_literals;
using namespace ReleaseConditionsUtil;

// Each test starts from the sample tables and one stored user, then adds only the rows its rule
// needs. The rules take no player argument: they read the global ServerData stores, so whatever a
// helper merges is seen by the next call.
class PlayerRulesTest : public EngineTest {
 protected:
  PlayerRulesTest() {
    LoadSampleMasterData();
    ServerData::userInfo->Update(FromJson<UserModel>(R"({"playerId":"me","totalFan":12000})"));
  }

  // Refers to the stored user itself, so assigning through it changes what the rules read next. It
  // needs the Update in the constructor to have run, since it dereferences the pointer unchecked.
  static UserModel& User() { return *ServerData::userInfo->user; }
  // Counts back from the server's clock rather than the device's, in the text form that the user
  // model keeps its times in.
  static std::string Ago(std::chrono::seconds span) {
    return AppliDateTimeUtil::DateTimeTostring(ServerData::Now() - span);
  }

  // Model has to be named at the call because the row is plain JSON text; Store is deduced from
  // the argument.
  template <class Model, class Store>
  static void Give(Store& store, std::string_view row) {
    store->Merge({MakeRow(FromJson<Model>(row))});
  }

  static void ReadFirstStory() {
    Give<UserStoryMainModel>(
        ServerData::userStoryMain,
        R"({"id":"s","partId":101,"chapterId":10101,"readStoryIds":"1010101"})");
  }
};

// Ampersands separate groups that must all hold, and bars separate alternatives inside one group.
// The first group asks for rank 5 or 2000 fans: the member's rank row is 4, but the 2000 fans are
// just enough, so the group is clear.
TEST_F(PlayerRulesTest, OneAlternativeClearsItsGroup) {
  Give<UserMemberModel>(ServerData::userMember,
                        R"({"id":"m","memberId":101,"gradeMemberRankId":4,"fan":2000})");
  const auto groups =
      GetReleaseConditionDataList("3-101-5|4-101-2000&4-0-50000&2-1-1010102&5-404101&9");
  ASSERT_EQ(groups.size(), 5u);

  EXPECT_TRUE(groups[0].isClear);
  EXPECT_EQ(groups[0].description,
            "朝比奈 ひかりのランク5以上、または朝比奈 ひかりのファン人数2000以上");
  // The gauge of a rank condition does not run to the rank number: rank 5 is measured up to 3000
  // here.
  EXPECT_EQ(groups[0].releaseConditionSubDatas[0].gaugeMax, 3000);
  EXPECT_EQ(groups[0].releaseConditionSubDatas[1].transitionStringData, "");

  // Member 0 stands for all members together, so the gauge compares the user's totalFan of 12000
  // with 50000, not the 2000 fans of member 101.
  const auto& fans = groups[1].releaseConditionSubDatas[0];
  EXPECT_EQ(std::tie(fans.gaugeCurrent, fans.gaugeMax, fans.transitionStringData),
            std::tuple(12000, 50000, "LIVE_MAIN"));
  EXPECT_EQ(groups[2].description, "1部1章2話「十二人の新人」読了");
  EXPECT_EQ(groups[2].releaseConditionSubDatas[0].transitionStringData,
            "STORY_EPISODE_LIST|101|10101");
  // The unread story, the card that is not held and the bare "9" all stay closed, which leaves the
  // first group as the only clear one.
  EXPECT_EQ(std::ranges::count(groups, true, &ReleaseConditionData::isClear), 1);

  // Only the condition on member 0 counts here; the 300 asked of member 101 is passed over.
  EXPECT_EQ(GetArtistFunNumber("4-101-300|4-0-5000"), 5000);
  EXPECT_TRUE(IsCardReleaseCondition(12, "5-123"));
  EXPECT_FALSE(IsCardReleaseCondition(12, "3-12-4"));
}

// The player holds 3 of item 7001, so a price of 3 can be paid and a price of 4 cannot. Even
// joined by a bar, the story condition must be met before the item may be spent.
TEST_F(PlayerRulesTest, ItemsReleaseOnlyWhenEverythingElseIsClear) {
  Give<UserItemModel>(ServerData::userItem, R"({"id":"i","itemId":7001,"number":3})");
  EXPECT_TRUE(IsReleaseEnableByConsumingItems("1-4-7001-3"));
  EXPECT_FALSE(IsReleaseEnableByConsumingItems("1-4-7001-4"));
  EXPECT_FALSE(IsReleaseEnableByConsumingItems("1-4-7001-3|2-1-1010101"));
  ReadFirstStory();
  EXPECT_TRUE(IsReleaseEnableByConsumingItems("1-4-7001-3|2-1-1010101"));
  // The story is read by now, yet the answer is false, because this text has no item to consume.
  EXPECT_FALSE(IsReleaseEnableByConsumingItems("2-1-1010101"));
}

TEST_F(PlayerRulesTest, AFeatureOpensWithItsStory) {
  // Replaces the release table with a single row for TALK. The guild then has no row, and a
  // feature without one counts as closed.
  LoadSampleMasterData({{"/release/content", R"([{"storyId":1010101,"transition":"TALK"}])"}});
  EXPECT_FALSE(ReleaseContentUtil::IsTalkReleased());
  ReadFirstStory();
  EXPECT_TRUE(ReleaseContentUtil::IsTalkReleased());
  EXPECT_FALSE(ReleaseContentUtil::IsGuildReleased());
}

// One point returns every 300 seconds up to a cap of 100. After 750 seconds, 90 becomes 92 with
// 150 seconds already gone towards the next point, so that one is 150 seconds away and the
// remaining 8 take 8 * 300 - 150 = 2250.
TEST_F(PlayerRulesTest, StaminaReturnsUpToItsCap) {
  struct Case {
    int stamina;
    std::string recoveredAt;
    int staminaAfter;
    std::chrono::seconds next, full;
  };
  // Stamina above the cap, such as 150, is neither cut nor raised, and an empty recovery time
  // counts as fully recovered.
  const Case cases[] = {
      {90, Ago(750s), 92, 150s, 2250s}, {99, Ago(299s), 99, 1s, 1s}, {90, Ago(24h), 100, 0s, 0s},
      {150, Ago(24h), 150, 0s, 0s},     {90, "", 100, 0s, 0s},
  };
  for (const Case& c : cases) {
    User().stamina = c.stamina;
    User().staminaRecoveredAt = c.recoveredAt;
    // The clock moves on between writing the time and reading it, so the remaining time falls
    // slightly short of a whole second; rounding up makes it comparable.
    EXPECT_EQ(
        std::chrono::ceil<std::chrono::seconds>(StaminaUtil::GetStaminaAllRecoveryRemainingTime()),
        c.full);
    EXPECT_EQ(
        std::chrono::ceil<std::chrono::seconds>(StaminaUtil::GetStaminaRecoveryRemainingTime()),
        c.next);
    // Asking for the remaining time also writes the recovered points back to the stored user,
    // which is why the model itself is checked.
    EXPECT_EQ(User().stamina, c.staminaAfter);
  }
}

// Progress is counted from the total of the current level: at level 2, 15 - 10 = 5 out of 40 - 10
// = 30. The last level has no next total, so it shows its own span as full, and a level outside
// the table gives empty data.
TEST_F(PlayerRulesTest, LevelProgressAndTheBeginnerPeriod) {
  LoadSampleMasterData(
      {{"/user/level",
        R"([{"id":1},{"id":2,"totalExperience":10},{"id":3,"totalExperience":40}])"}});
  User().experience = 15;
  for (const auto& [level, expected] :
       {std::pair{2, UserUtil::ExpData{2, 5, 30, 3, 3}}, {3, {3, 30, 30, 3, 3}}, {4, {}}}) {
    User().level = level;
    EXPECT_EQ(UserUtil::GetExpData(), expected);
  }

  // Without a tutorial completion time the user is not a beginner. The period is 14 days with its
  // end excluded.
  EXPECT_FALSE(UserUtil::IsBeginner());
  User().tutorialCompletedAt = Ago(14 * 24h - 1s);
  EXPECT_TRUE(UserUtil::IsBeginner());
  User().tutorialCompletedAt = Ago(14 * 24h);
  EXPECT_FALSE(UserUtil::IsBeginner());
}

// There are five slots, so the text always has four bars and empty slots keep their place. Reading
// turns "x" into an empty slot, takes a missing second number as 0 and ignores a sixth entry.
TEST_F(PlayerRulesTest, FavouriteCardsKeepTheirSlots) {
  const UserUtil::ProfileCards cards{{{7, 1}, {}, {9, 0}}};
  EXPECT_EQ(UserUtil::ToProfileCardsText(cards), "7_1||9_0||");
  EXPECT_EQ(UserUtil::GetUserProfileCards("7_1|x|9|||5_5"), cards);
  // An entirely empty text is not five empty slots: the first slot then gets a default card.
  EXPECT_EQ(UserUtil::GetUserProfileCards("")[0].cardId, 101101);
}

TEST_F(PlayerRulesTest, AMissionShowsItsNextStepAndThenItsLast) {
  LoadSampleMasterData(
      {{"/challenge/daily", R"([{"id":1,"condition":"1010102"},{"id":2}])"},
       {"/challenge/content",
        R"([{"description":"[:condition]を[:value]回","conditionConvertType":"STORY_ID"}])"},
       {"/challenge/daily/detail", R"([{"challengeDailyId":1,"step":1,"value":1},
                           {"challengeDailyId":1,"step":2,"value":5,"rewards":"4-140001001-9","challengePoint":30}])"}});
  // Reusing the id "d" makes each call replace the same achievement row. The doubled braces are
  // how fmt writes a literal brace.
  const auto missionAt = [](int value, int receivedStep) {
    Give<UserChallengeAchieveDailyModel>(
        ServerData::userChallengeAchieveDaily,
        fmt::format(R"({{"id":"d","challengeDailyId":1,"value":{},"receivedStep":{}}})", value,
                    receivedStep));
    return ChallengeDataUtil::ChallengeData(*MasterDataAccessor::challengeDaily.Get(1));
  };
  // Nothing is received yet, so step 1 with its value of 1 is shown, and STORY_ID turns the
  // condition 1010102 into part, chapter and episode. Once step 1 is received, the goal becomes 5:
  // a value of 4 is short of it, and 5 is enough.
  EXPECT_EQ(missionAt(0, 0).description, "第1部1章2話を1回");
  EXPECT_FALSE(missionAt(4, 1).CanReceive());
  EXPECT_TRUE(missionAt(5, 1).CanReceive());

  // With both steps received there is no next one, so the data stays on step 2 and keeps its
  // points and rewards for display.
  const auto done = missionAt(99, 2);
  EXPECT_TRUE(done.isCompleted);
  EXPECT_FALSE(done.CanReceive());
  EXPECT_EQ(done.challengePoint, 30);
  EXPECT_EQ(done.rewards.rewardList.at(0).name, "コイン");

  // Mission 2 has no detail rows, so there is no step to show and construction throws.
  EXPECT_THROW(ChallengeDataUtil::ChallengeData{*MasterDataAccessor::challengeDaily.Get(2)},
               MasterDataError);
}

}  // namespace
}  // namespace ostrel
