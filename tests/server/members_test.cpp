/*
 * Exercises fan-ups, shop sales and the members' documents against the server, and compares both
 * the answers and what the server has stored. The fixture logs in when it is constructed. A test
 * then sets its stock straight on the server, posts a request and reads the stock or the member
 * back. Refusals are judged by their result code, and a refused request must leave the holdings as
 * they were.
 */
#include "data/api/endpoints/card_endpoints.h"
#include "data/api/endpoints/shop_endpoints.h"
#include "data/api/models/story_models.h"
#include "data/common/appli_enum/rewards.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kCoin = 140001001;
constexpr int kFlyer = 140002001;   // 100 fans each.
constexpr int kPoster = 140002002;  // 500 fans each.
constexpr int kMedal = 140002003;   // 2000 fans each.
constexpr int kNote = 140003011;    // A growth item, sold for 50.
constexpr int kHikari = 101;
constexpr int kWakaba = 103;

class Members : public ServerTest {
 protected:
  Members() { LogIn(); }

  // OnServer hands the Call only to the callback, so the number comes out through a captured
  // local.
  int Held(int itemId) {
    int number = 0;
    OnServer([&](Call& call) { number = ItemOf(call.Me(), itemId).number; });
    return number;
  }
  // Replaces the count instead of adding to it, so a test knows its stock whatever the login gave.
  void Hold(int itemId, int number) {
    OnServer([&](Call& call) { ItemOf(call.Me(), itemId).number = number; });
  }
  // Returns a copy, which a later request does not change. The member must have a row, since the
  // result of FindBy is dereferenced at once.
  UserMemberModel Member(int memberId) {
    UserMemberModel member;
    OnServer([&](Call& call) {
      member = *call.Me().TableOf<UserMemberModel>().FindBy(&UserMemberModel::memberId, memberId);
    });
    return member;
  }
};

TEST_F(Members, FanUpItemsRaiseTheMemberAndTheArtistWithTheRewardsOfEachRank) {
  Hold(kFlyer, 3);
  Hold(kPoster, 2);
  Hold(kMedal, 0);
  // Every fan-up item of the list comes, those left at 0 too.
  const auto answer =
      Post(kMemberRankUpEndpoint,
           {.memberId = kWakaba, .consumeItems = {{kFlyer, 3}, {kPoster, 2}, {kMedal, 0}}});
  ASSERT_NE(answer, nullptr);
  // 3 flyers of 100 and 2 posters of 500 make 300 + 1000 = 1300 fans. The same sum counts for the
  // member and for the player's total.
  EXPECT_EQ(Member(kWakaba).fan, 1300);
  EXPECT_GT(Member(kWakaba).gradeMemberRankId, 1);
  EXPECT_EQ(ServerUser().totalFan, 1300);
  EXPECT_EQ(ServerUser().rank, 2);
  EXPECT_EQ(Held(kFlyer), 0);
  EXPECT_EQ(Held(kPoster), 0);
  // Both ladders paid: the member's at reason 18 and the artist's at 36.
  bool isMemberReward = false;
  bool isArtistReward = false;
  // Rewards of both ladders come in one list, so each flag gathers over the whole of it and their
  // order does not matter.
  for (const auto& reward : answer->reward) {
    isMemberReward |= reward->reasonId == static_cast<int>(AppliEnum::ReasonType::MEMBER_RANK_UP);
    isArtistReward |= reward->reasonId == static_cast<int>(AppliEnum::ReasonType::GRADE_GROUP_RANK);
  }
  EXPECT_TRUE(isMemberReward);
  EXPECT_TRUE(isArtistReward);
  ASSERT_FALSE(answer->user_member.empty());
}

TEST_F(Members, AFanUpThatBringsNothingOrSpendsWhatItMayNotIsRefusedAndChangesNothing) {
  Hold(kFlyer, 2);
  Hold(kNote, 5);
  struct Case {
    int memberId;
    std::vector<MemberRankUpUseItemData> items;
  };
  for (const Case& c : {Case{kHikari, {{kFlyer, 0}, {0, 0}}},  // nothing chosen
                        Case{kHikari, {{kNote, 1}}},           // not a fan-up item
                        Case{kHikari, {{kFlyer, 3}}},          // more than held
                        Case{kHikari, {{kFlyer, -1}}},         // a negative count
                        Case{999, {{kFlyer, 1}}}}) {           // no such member
    EXPECT_NE(RefusalOf(kMemberRankUpEndpoint, {.memberId = c.memberId, .consumeItems = c.items}),
              0);
  }
  // Looked at once, after all five cases: a flyer or note spent by one of them, or a fan gained,
  // would show here.
  EXPECT_EQ(Held(kFlyer), 2);
  EXPECT_EQ(Held(kNote), 5);
  EXPECT_EQ(Member(kHikari).fan, 0);
  EXPECT_EQ(ServerUser().totalFan, 0);
}

TEST_F(Members, ASaleIsPaidInCoinsAndWhatTheLimitHasNoRoomForGoesToThePresents) {
  Hold(kNote, 5);
  // The login may have brought coins already, so the sale is measured against this balance: 2
  // notes at 50 add 100.
  const int coins = Held(kCoin);
  auto answer = Post(kShopSellEndpoint, {.masterId = kNote, .quantity = 2});
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(Held(kNote), 3);
  EXPECT_EQ(Held(kCoin), coins + 100);
  EXPECT_TRUE(answer->user_present.empty());

  // Leaves room for 30 coins. Three notes bring 150, of which 30 fill the holding and the other
  // 120 come as a present.
  Hold(kCoin, 999999999 - 30);
  answer = Post(kShopSellEndpoint, {.masterId = kNote, .quantity = 3});
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(Held(kCoin), 999999999);
  ASSERT_EQ(answer->user_present.size(), 1);
  EXPECT_EQ(answer->user_present[0]->rewardNumber, 120);

  // Each refusal is the popup's to explain.
  const std::pair<ShopSellPost, int> refused[] = {
      {{.masterId = kNote, .quantity = 1}, 604003},    // none left
      {{.masterId = kCoin, .quantity = 1}, 604001},    // no price
      {{.masterId = kFlyer, .quantity = 0}, 604002}};  // nothing chosen
  // The first case counts on the two sales above, which used up all five notes (2 + 3).
  for (const auto& [body, code] : refused) EXPECT_EQ(RefusalOf(kShopSellEndpoint, body), code);
}

TEST_F(Members, TheDocumentsListOnlyTheEntriesThatReadingHasOpened) {
  auto answer = Post(kMemberPersonalEndpoint, {.memberId = kHikari});
  ASSERT_NE(answer, nullptr);
  EXPECT_TRUE(answer->user_member_personal.empty());
  EXPECT_TRUE(answer->user_member_relationship.empty());

  // Writes the chapter's progress directly instead of posting two readings. The ids of both
  // stories go in one string, joined by a bar.
  OnServer([](Call& call) {
    UserStoryMainModel& chapter =
        call.Me().TableOf<UserStoryMainModel>().Obtain(&UserStoryMainModel::chapterId, 10101);
    chapter.partId = 1;
    chapter.releasedStoryIds = chapter.readStoryIds = "1010101|1010102";
  });
  answer = Post(kMemberPersonalEndpoint, {.memberId = kHikari});
  ASSERT_NE(answer, nullptr);
  ASSERT_EQ(answer->user_member_personal.size(), 2);
  EXPECT_EQ(answer->user_member_personal[0]->personalId, 1016);
  EXPECT_EQ(answer->user_member_personal[1]->personalId, 1017);
  EXPECT_EQ(answer->user_member_relationship.size(), 2);
}

}  // namespace
}  // namespace ostrel::server
