/*
 * Draws from the gachas of the master data and checks price, rewards, daily limits, steps, redraws
 * and odds. A test first sets the player's currency and tickets on the server with Hold, then
 * draws through the endpoints and reads the balance back the same way. The draws of a test share
 * one player, so cards, counts and steps build up from draw to draw. The odds test is the
 * exception: it calls DrawCard directly, so that a large sample costs nothing.
 */
#include <cmath>
#include <map>

#include "data/api/endpoints/gacha_endpoints.h"
#include "data/api/models/common_key_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/card_tables.h"
#include "data/master/gacha_tables.h"
#include "server/api/call.h"
#include "server/rules/gacha_odds.h"
#include "server/rules/holdings.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kStars = 1001, kStarsOne = 100101, kStarsTen = 100102;
constexpr int kSteps = 1002;
constexpr int kTicketGacha = 1003, kTicketOne = 100301;
constexpr int kPaidOnly = 1004, kPaidOne = 100401;
constexpr int kDaily = 1005, kDailyOne = 100501;
constexpr int kRedraw = 1007, kRedrawTen = 100701;
constexpr int kTicket = 160001001;
// The masterId of the first extra after the cards; its number equals the number of cards drawn.
constexpr int kPoint = 140012001;

class Gachas : public ServerTest {
 protected:
  // Runs after the constructor of ServerTest and before SetUp, so every test body starts logged
  // in.
  Gachas() { LogIn(); }

  // Sets the balance and does not add to it: both currencies are overwritten and tickets of every
  // kind are removed before the new ones are made. A test can thus call it again between draws to
  // start from known amounts, while draw counts and cards stay as they are.
  void Hold(int paid, int free, int tickets = 0) {
    OnServer([&](Call& call) {
      auto& currency = CurrencyOf(call.Me());
      currency.paid = paid;
      currency.free = free;
      const auto table = call.Me().TableOf<UserTicketModel>();
      for (const auto& row : table.All()) table.Remove(row->id);
      for (int i = 0; i < tickets; ++i) {
        table.Add().ticketId = kTicket;
      }
      // A date far ahead keeps the tickets from running out during a test.
      for (const auto& row : table.All()) row->expiredAt = "2099-12-31 23:59:59";
    });
  }
  // Copies the currency out, so the result is a snapshot that later draws do not change.
  UserCurrencyModel Currency() {
    UserCurrencyModel held;
    OnServer([&](Call& call) { held = CurrencyOf(call.Me()); });
    return held;
  }
  // Each row is one ticket, so the rows of this kind are counted.
  int Tickets() {
    int held = 0;
    OnServer([&](Call& call) {
      for (const auto& row : call.Me().TableOf<UserTicketModel>().All())
        held += row->ticketId == kTicket;
    });
    return held;
  }
  std::shared_ptr<GachaDrawResponse> Draw(int gachaId, int detailId, bool isFree = false) {
    return Post(kGachaDrawEndpoint,
                {.gachaId = gachaId, .gachaDetailId = detailId, .isFree = isFree});
  }
  int Refusal() { return apiErrors.empty() ? 0 : apiErrors.back().resultCode; }
  static int Cards(const GachaDrawResponse& answer) {
    int cards = 0;
    for (const auto& reward : answer.reward) {
      cards += reward->type == 2 || reward->typeConverted == 2;
    }
    return cards;
  }
};

TEST_F(Gachas, TheServerWorksOutThePriceFromTicketsAndCurrency) {
  struct Case {
    int tickets, paid, free;
    int detail;
    int paidAfter, freeAfter, ticketsAfter;
  };
  // Each ticket takes 300 off a ten draw of 3000; free currency goes first.
  const Case cases[] = {
      {3, 0, 5000, kStarsTen, 0, 2900, 0},
      {0, 1000, 2500, kStarsTen, 500, 0, 0},
      {12, 0, 0, kStarsTen, 0, 0, 2},
      {0, 0, 300, kStarsOne, 0, 0, 0},
  };
  // In the first case three tickets take 900 off 3000, and the other 2100 come from the 5000 free.
  // In the second the 2500 free go first and 500 paid make up the rest. In the third ten tickets
  // cover the whole price, so two of twelve are left.
  for (const Case& c : cases) {
    Hold(c.paid, c.free, c.tickets);
    const auto answer = Draw(kStars, c.detail);
    ASSERT_TRUE(answer) << c.detail << " with " << c.tickets << " tickets";
    EXPECT_EQ(Currency().paid, c.paidAfter);
    EXPECT_EQ(Currency().free, c.freeAfter);
    EXPECT_EQ(Tickets(), c.ticketsAfter);
    // The answer must name each ticket that was spent, and none that was kept.
    EXPECT_EQ(answer->deleted_user_ticket_ids.size(), std::size_t(c.tickets - c.ticketsAfter));
  }
}

TEST_F(Gachas, ARewardHoldsItsCardsFirstAndItsExtrasAfter) {
  Hold(0, 100000);
  for (const auto& [detail, times] : {std::pair{kStarsTen, 10}, {kStarsOne, 1}}) {
    const auto answer = Draw(kStars, detail);
    ASSERT_TRUE(answer);
    ASSERT_GT(answer->reward.size(), std::size_t(times));
    // A new card has type 2; a copy has been turned into something else and keeps the 2 in
    // typeConverted. Both count as cards here.
    for (int i = 0; i < times; ++i) {
      const auto& reward = *answer->reward[i];
      EXPECT_TRUE(reward.type == 2 || reward.typeConverted == 2) << i;
    }
    // The extras start right after the last card, and none of them is a card or was converted from
    // one.
    for (std::size_t i = times; i < answer->reward.size(); ++i) {
      EXPECT_NE(answer->reward[i]->type, 2);
      EXPECT_EQ(answer->reward[i]->typeConverted, 0);
    }
    EXPECT_EQ(answer->reward[times]->masterId, kPoint);
    EXPECT_EQ(answer->reward[times]->number, times);
  }
}

TEST_F(Gachas, ACopyComesAsBadgesAndRaisesTheSkill) {
  Hold(0, 10000000);
  std::map<int, int> seen;
  bool converted = false;
  // Stops at the first draw that brings a copy, and gives up after 100 cards; the assertion after
  // the loop catches the case where none came.
  for (int draw = 0; draw < 10 && !converted; ++draw) {
    const auto answer = Draw(kStars, kStarsTen);
    ASSERT_TRUE(answer);
    for (int i = 0; i < 10; ++i) {
      const auto& reward = *answer->reward[i];
      // A conversion moves the card's own id to masterIdConverted, as masterId then names what was
      // given in its place.
      const int card = reward.type == 2 ? reward.masterId : reward.masterIdConverted;
      // The count on the left goes up for every card, whatever the right side says. The right side
      // is needed for cards that the player held before the first draw, which the map does not
      // know.
      if (seen[card]++ > 0 || reward.typeConverted == 2) {
        EXPECT_EQ(reward.type, 4) << "a copy of " << card;
        EXPECT_EQ(reward.typeConverted, 2);
        EXPECT_EQ(reward.masterIdConverted, card);
        converted = true;
      }
    }
  }
  ASSERT_TRUE(converted);
  OnServer([&](Call& call) {
    for (const auto& [card, copies] : seen) {
      const auto owned = call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, card);
      ASSERT_TRUE(owned);
      // A card seen once is not checked, because it may have been new and so still be at its first
      // level.
      if (copies > 1) EXPECT_GT(owned->skillLevel, 1) << card;
    }
  });
}

TEST_F(Gachas, PaidOnlyFreeDailyAndTicketGachasKeepTheirRules) {
  // Free currency does not pay for a paid-only draw.
  Hold(500, 3000);
  // 3500 in all would cover the price of 600, but the paid part of 500 does not.
  EXPECT_FALSE(Draw(kPaidOnly, kPaidOne));
  Hold(700, 0);
  ASSERT_TRUE(Draw(kPaidOnly, kPaidOne));
  EXPECT_EQ(Currency().paid, 100);
  // Once a day.
  Hold(600, 0);
  // The balance is 600 again, so this refusal comes from the daily limit and not from the price.
  EXPECT_FALSE(Draw(kPaidOnly, kPaidOne));

  // One free draw a day, and it must be asked for as free.
  Hold(0, 0);
  // With nothing held, a draw that is not marked as free cannot be paid for.
  EXPECT_FALSE(Draw(kDaily, kDailyOne, false));
  const auto free = Draw(kDaily, kDailyOne, true);
  ASSERT_TRUE(free);
  EXPECT_EQ(free->user_gacha_count.at(0)->freeDrawCount, 1);
  EXPECT_FALSE(Draw(kDaily, kDailyOne, true));

  // A ticket gacha takes tickets only.
  Hold(0, 10000, 0);
  // Plenty of currency does not replace the missing ticket.
  EXPECT_FALSE(Draw(kTicketGacha, kTicketOne));
  Hold(0, 10000, 1);
  ASSERT_TRUE(Draw(kTicketGacha, kTicketOne));
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(Currency().free, 10000);
}

TEST_F(Gachas, DailyCountsBeginAgainOnTheNextGameDay) {
  Hold(0, 0);
  ASSERT_TRUE(Draw(kDaily, kDailyOne, true));
  // Moves the stored reset time into the past and leaves the clock alone, so the next request
  // finds that the day of these counts is over.
  OnServer([&](Call& call) {
    for (const auto& row : call.Me().TableOf<UserGachaCountModel>().All()) {
      row->resetAt = "2020-01-01 04:00:00";
    }
  });
  // Reading the info is enough to show the free count as reset; no draw is needed first.
  const auto info = Post(kGachaInfoEndpoint);
  ASSERT_TRUE(info);
  ASSERT_EQ(info->user_gacha_count.size(), 1u);
  EXPECT_EQ(info->user_gacha_count[0]->freeDrawCount, 0);
  EXPECT_EQ(info->user_gacha_count[0]->drawCount, 1);  // Only free draws come back each day.
  EXPECT_TRUE(Draw(kDaily, kDailyOne, true));
}

TEST_F(Gachas, StepsAreDrawnInTurnAndTheLastAgainAndAgain) {
  Hold(0, 100000);
  // The second step is refused before the first has been drawn.
  EXPECT_FALSE(Draw(kSteps, 100202));
  for (const int step : {100201, 100202, 100203, 100204, 100204}) {
    EXPECT_TRUE(Draw(kSteps, step)) << step;
  }
  // After the last step there is no way back to the first.
  EXPECT_FALSE(Draw(kSteps, 100201));
}

TEST_F(Gachas, ARedrawGrantsNothingUntilItsCommit) {
  Hold(0, 2500);
  const auto first =
      Post(kGachaRetryDrawEndpoint, {.gachaId = kRedraw, .gachaDetailId = kRedrawTen});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->reward.size(), 10u);
  // The ten cards are shown, but none is added to the player's yet.
  EXPECT_TRUE(first->user_card.empty());
  const auto second =
      Post(kGachaRetryDrawEndpoint, {.gachaId = kRedraw, .gachaDetailId = kRedrawTen});
  ASSERT_TRUE(second);
  // Two draws have cost nothing so far; the commit takes the whole 2500.
  EXPECT_EQ(Currency().free, 2500);

  // Only the latest draw can be committed, and only once.
  EXPECT_FALSE(Post(
      kGachaRetryCommitEndpoint,
      {.gachaId = kRedraw, .gachaDetailId = kRedrawTen, .transactionId = first->transactionId}));
  const auto commit = Post(
      kGachaRetryCommitEndpoint,
      {.gachaId = kRedraw, .gachaDetailId = kRedrawTen, .transactionId = second->transactionId});
  ASSERT_TRUE(commit);
  EXPECT_EQ(Currency().free, 0);
  EXPECT_FALSE(commit->user_card.empty());
  for (int i = 0; i < 10; ++i) {
    // The commit must grant the cards of the second draw in the same order. Copies are converted
    // only at the commit, so their id is then in masterIdConverted, while the draw itself still
    // shows it in masterId.
    const int card = commit->reward[i]->type == 2 ? commit->reward[i]->masterId
                                                  : commit->reward[i]->masterIdConverted;
    EXPECT_EQ(card, second->reward[i]->masterId);
  }
  EXPECT_FALSE(Post(
      kGachaRetryCommitEndpoint,
      {.gachaId = kRedraw, .gachaDetailId = kRedrawTen, .transactionId = second->transactionId}));
}

// 100,000 draws of each bundle: every rarity and every card within about four standard deviations
// of the share that the odds popup shows.
TEST_F(Gachas, DrawsFollowTheOddsThatThePageShows) {
  constexpr int kDraws = 100000;
  for (const int bundle : {100101, 100102, 100401}) {
    std::map<int, int> cards;
    DtoVector<DTOGachaOddsRarity> rarities;
    DtoVector<DTOGachaOddsReward> rewards;
    OnServer([&](Call& call) {
      // Draws straight from the bundle, without price, limits or rewards.
      for (int i = 0; i < kDraws; ++i) ++cards[DrawCard(call, bundle)];
      const auto rarityRows = MasterDataAccessor::gachaOddsRarity.All(bundle);
      const auto rewardRows = MasterDataAccessor::gachaOddsReward.All(bundle);
      rarities.assign(rarityRows.begin(), rarityRows.end());
      rewards.assign(rewardRows.begin(), rewardRows.end());
    });
    float rateSum = 0;
    std::map<int, float> rarityShare, multiplierSum;
    for (const auto& row : rarities) rateSum += row->rate;
    // Dividing by the sum makes the shares add up to 1, whatever scale the rates are written in.
    for (const auto& row : rarities) rarityShare[row->rarity] = row->rate / rateSum;
    for (const auto& row : rewards) multiplierSum[row->rarity] += row->pickupMultiplier;
    for (const auto& row : rewards) {
      const int card = std::stoi(row->rewards.substr(2, 6));
      // A rarity's share is split by multiplier: with a share of 0.1 and multipliers 1, 1 and 2,
      // the third card gets 0.1 * 2 / 4 = 0.05.
      const double p =
          rarityShare[row->rarity] * row->pickupMultiplier / multiplierSum[row->rarity];
      const double sigma = std::sqrt(kDraws * p * (1 - p));
      // For p = 0.05 that is 5000 expected draws with a sigma of about 69, so about 311 either way
      // is allowed. The added 1 leaves some room where p is tiny. A card that was never drawn
      // reads as 0 from the map and is still checked.
      EXPECT_NEAR(cards[card], kDraws * p, 4.5 * sigma + 1) << bundle << " card " << card;
    }
    std::map<int, int> byRarity;
    // The first of a card id's six digits is its rarity: 404107 / 100000 is 4.
    for (const auto& [card, count] : cards) byRarity[card / 100000] += count;
    for (const auto& [rarity, share] : rarityShare) {
      const double sigma = std::sqrt(kDraws * share * (1 - share));
      EXPECT_NEAR(byRarity[rarity], kDraws * share, 4.5 * sigma + 1)
          << bundle << " rarity " << rarity;
    }
  }
}

}  // namespace
}  // namespace ostrel::server
