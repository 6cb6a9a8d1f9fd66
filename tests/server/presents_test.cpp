/*
 * Checks how the server lists presents, hands them out and keeps their history. The tests start
 * from the gifts that a new account brings with the login in SetUp, and read the open ones through
 * List. A received present leaves that list for the history, while one that has expired or finds
 * no room is named in the answer. Where a test needs other presents, it changes the player's rows
 * on the server before it posts.
 */
#include <algorithm>

#include "data/api/endpoints/home_endpoints.h"
#include "data/api/models/home_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/reward_type.h"
#include "data/master/item_tables.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kCoin = 140001001;
constexpr int kCurrencyFilter = 1;
constexpr int kItemFilter = 4;
constexpr int kOtherFilter = 6;

class PresentServer : public ServerTest {
 protected:
  void SetUp() override { LogIn(); }

  // Sort 0 puts the latest added first, sort 1 the nearest expiry. The categories are numbers
  // joined by commas. The answer is dereferenced at once, so the request must be one that the
  // server accepts.
  Rows<UserPresentModel> List(int sort, std::string category) {
    return Post(kUserPresentListEndpoint, {.sort = sort, .category = std::move(category)})
        ->user_present;
  }

  // Gives the player `count` more coin presents, added one minute apart.
  void AddCoinPresents(int count) {
    OnServer([&](Call& call) {
      for (int i = 0; i < count; ++i) {
        UserPresentModel& present = call.Me().TableOf<UserPresentModel>().Add();
        present.rewardTypeId = static_cast<int>(RewardType::ITEM);
        present.masterId = kCoin;
        present.rewardNumber = 1;
        present.reasonId = 2;
        // The first lies 100 hours back and each further one a minute later. Even 120 of them end
        // about 98 hours ago, so all are in the past and no two share a time.
        present.rewardAddedAt = AppliDateTimeUtil::DateTimeTostring(
            call.Now() - std::chrono::hours(100) + std::chrono::minutes(i));
      }
    });
  }
};

// A newcomer's gifts come with her account and name nothing that she has done; the only title she
// holds is the one that her start earns.
TEST_F(PresentServer, ANewcomerHoldsOnlyWhatHerStartBrings) {
  const std::string joined = ServerUser().createdAt;
  for (const auto& present : List(0, "1,2,3,4,5,6")) {
    // The times are compared as text, which relies on a format whose text order is also the order
    // in time.
    EXPECT_GE(present->rewardAddedAt, joined) << present->masterId;
    EXPECT_NE(present->reasonId, static_cast<int>(AppliEnum::ReasonType::SHOP_PRODUCT));
  }
  OnServer([&](Call& call) {
    std::vector<int> titles;
    for (const auto& title : call.Me().TableOf<UserEmblemModel>().All())
      titles.push_back(title->emblemId);
    EXPECT_EQ(titles, std::vector<int>{1001});
  });
}

TEST_F(PresentServer, ListsTheOpenPresentsInEitherOrderAndByCategory) {
  const auto latest = List(0, "1,2,3,4,5,6");
  // One of the welcome gifts is already over.
  ASSERT_EQ(latest.size(), 5u);
  EXPECT_TRUE(std::ranges::is_sorted(latest, std::greater{}, &UserPresentModel::rewardAddedAt));

  const auto nearest = List(1, "1,2,3,4,5,6");
  ASSERT_EQ(nearest.size(), 5u);
  // As text, an empty expiry would sort before any date, so its place at the end needs a rule of
  // its own.
  EXPECT_FALSE(nearest.front()->expiredAt.empty());
  EXPECT_TRUE(nearest.back()->expiredAt.empty()) << "no expiry comes last";
  // Stops short of the last present, whose expiry is empty. With five presents, i runs from 1 to 3
  // and the first four are compared.
  for (std::size_t i = 1; i + 1 < nearest.size(); ++i)
    EXPECT_LE(nearest[i - 1]->expiredAt, nearest[i]->expiredAt);

  for (const auto& present : List(0, std::to_string(kItemFilter)))
    EXPECT_EQ(present->rewardTypeId, static_cast<int>(RewardType::ITEM));
  EXPECT_EQ(List(0, std::to_string(kCurrencyFilter)).size(), 1u);
  EXPECT_TRUE(List(0, std::to_string(kOtherFilter)).empty()) << "every gift is of a named kind";
  // No category selects nothing, not everything.
  EXPECT_TRUE(List(0, "").empty());
}

TEST_F(PresentServer, ListsAHundredAtMost) {
  AddCoinPresents(120);
  // The 120 come on top of the five welcome gifts, so 125 are open and the list is cut.
  EXPECT_EQ(List(0, "1,2,3,4,5,6").size(), 100u);
}

TEST_F(PresentServer, ReceivesOnceAndKeepsTheHistory) {
  const auto listed = List(0, "1,2,3,4,5,6");
  const std::string first = listed.front()->id;
  const auto answer = Post(kUserPresentReceiveEndpoint, {.ids = first});
  ASSERT_EQ(answer->reward.size(), 1u);
  EXPECT_EQ(answer->reward.front()->reasonId, listed.front()->reasonId);
  EXPECT_TRUE(answer->not_received_ids.empty());
  EXPECT_EQ(List(0, "1,2,3,4,5,6").size(), 4u);

  // One id is used up and the other unknown. The request is still answered, and both come back in
  // the order in which they were asked for.
  const auto again = Post(kUserPresentReceiveEndpoint, {.ids = first + ",no-such-present"});
  EXPECT_TRUE(again->reward.empty());
  EXPECT_EQ(again->not_received_ids, (std::vector<std::string>{first, "no-such-present"}));

  const auto history = Post(kUserPresentHistoryEndpoint)->user_present;
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history.front()->id, first);
  EXPECT_FALSE(history.front()->receivedAt.empty());
}

TEST_F(PresentServer, ReportsWhatExpiredAndWhatAFullHoldingRefuses) {
  const auto listed = List(0, "1,2,3,4,5,6");
  const auto coins = std::ranges::find(listed, kCoin, &UserPresentModel::masterId);
  ASSERT_NE(coins, listed.end());
  std::string expiring;
  // Looks for a present other than the coins that has an expiry, so that each of the two fails for
  // one reason only. If several fit, the last one is taken.
  for (const auto& present : listed)
    if (!present->expiredAt.empty() && present->masterId != kCoin) expiring = present->id;
  OnServer([&](Call& call) {
    // With the holding at its limit there is no room for even one coin.
    ItemOf(call.Me(), kCoin).number = MasterDataAccessor::item.Get(kCoin)->upperLimit;
    call.Me().TableOf<UserPresentModel>().FindBy(&UserPresentModel::id, expiring)->expiredAt =
        AppliDateTimeUtil::DateTimeTostring(call.Now() - std::chrono::seconds(1));
  });

  const auto answer = Post(kUserPresentReceiveEndpoint, {.ids = (*coins)->id + "," + expiring});
  // Each id is named in one list only: no room in the first, too late in the second.
  EXPECT_EQ(answer->not_received_ids, std::vector<std::string>{(*coins)->id});
  EXPECT_EQ(answer->expired_items, std::vector<std::string>{expiring});
  EXPECT_TRUE(answer->reward.empty());
}

}  // namespace
}  // namespace ostrel::server
