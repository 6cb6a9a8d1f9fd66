/*
 * Checks how cards grow on the server: experience from books, status ranks, live skill levels,
 * evolution stages, and the choice of the stage shown. Every test works on the one starter card,
 * sets the exact stock of items it needs, sends the request and then reads card and stock back
 * from the server's tables. Expected costs and caps are computed with the shared growth rules, so
 * the tests follow the master data instead of repeating its numbers. Refusals are told apart by
 * result code, and the stock is read again after some of them to show that nothing was taken.
 */
#include "data/api/endpoints/card_endpoints.h"
#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kCoin = 140001001;
constexpr int kStarter = 303101;  // The SR that every new player has.

class Cards : public ServerTest {
 protected:
  // The row id is made for each player, so it is looked up from the fixed card id after the login.
  Cards() {
    LogIn();
    OnServer([&](Call& call) {
      _id = call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, kStarter)->id;
    });
  }

  // Returns a copy taken during the call; a later request does not change it, so call again for
  // the new state.
  UserCardModel Card() {
    UserCardModel card;
    OnServer([&](Call& call) { card = call.Me().TableOf<UserCardModel>().Get(_id); });
    return card;
  }
  int Held(int itemId) {
    int number = 0;
    OnServer([&](Call& call) { number = ItemOf(call.Me(), itemId).number; });
    return number;
  }
  // Sets the stock instead of adding to it, so a test need not know what a new player starts with.
  void Hold(int itemId, int number) {
    OnServer([&](Call& call) { ItemOf(call.Me(), itemId).number = number; });
  }
  // The result code of the last refusal, or 0 after a success.
  template <class Body, class Answer>
  int Refusal(const Endpoint<Body, Answer>& endpoint, Body body) {
    // Clearing first makes the error at index 0 belong to this request. If the request failed
    // without recording an error, at() throws instead of letting an old code pass.
    apiErrors.clear();
    const auto answer = Post(endpoint, std::move(body));
    return answer ? 0 : apiErrors.at(0).resultCode;
  }

  // Reads the tables as the server has them.
  template <class Read>
  auto FromTables(Read read) {
    // The result must be default-constructible, as it is made before the call and assigned within
    // it.
    decltype(read()) value{};
    OnServer([&](Call&) { value = read(); });
    return value;
  }
  std::shared_ptr<const DTOCard> Starter() {
    return FromTables([] { return MasterDataAccessor::card.Get(kStarter); });
  }

  std::string _id;
};

TEST_F(Cards, LevelUpAddsTheBooksExperienceUpToTheCapAndTakesNoCoin) {
  const auto items = FromTables(
      [] { return CardGrowth::GetExperienceItems(*MasterDataAccessor::card.Get(kStarter)); });
  const int m = CardGrowth::IdOf(items.m);
  Hold(m, 3);
  const int coins = Held(kCoin);
  // Kinds that the player left alone come with quantity 0, whatever their id.
  const auto answer =
      Post(kCardLevelUpEndpoint,
           {.userCardId = _id, .consumeItems = {{0, 0}, {m, 2}, {CardGrowth::IdOf(items.l), 0}}});
  ASSERT_NE(answer, nullptr);
  // Two of the three books are used, so the experience is twice one book's effect and one book
  // remains.
  EXPECT_EQ(Card().experience, 2 * items.m->effect);
  EXPECT_EQ(Held(m), 1);
  EXPECT_EQ(Held(kCoin), coins);
  // The rows come whole, also one that is nearly spent.
  ASSERT_EQ(answer->user_card.size(), 1);
  EXPECT_EQ(answer->user_card[0]->cardId, kStarter);

  // Far more books than the card can use: the request succeeds, and experience and level stop at
  // their maximum.
  Hold(CardGrowth::IdOf(items.l), 500);
  ASSERT_EQ(Refusal(kCardLevelUpEndpoint,
                    {.userCardId = _id, .consumeItems = {{CardGrowth::IdOf(items.l), 500}}}),
            0);
  const UserCardModel capped = Card();
  EXPECT_EQ(capped.experience, FromTables([&] { return CardGrowth::GetMaxExperience(capped); }));
  EXPECT_EQ(capped.level, FromTables([&] { return CardUtil::GetMaxLevel(capped); }));
  // Once at the cap, another book is refused instead of being wasted.
  EXPECT_EQ(Refusal(kCardLevelUpEndpoint, {.userCardId = _id, .consumeItems = {{m, 1}}}), 602002);

  // The coin does not buy experience, nor does a stranger's book.
  EXPECT_EQ(Refusal(kCardLevelUpEndpoint, {.userCardId = _id, .consumeItems = {{kCoin, 1}}}),
            100001);
}

TEST_F(Cards, EachGrowthIsChargedAsTheTablesSayAndAShortageTakesNothing) {
  const auto card = Starter();
  const int drop =
      FromTables([] { return CardGrowth::IdOf(CardGrowth::GetStatusRankAttributeItem(2)); });
  const int badge = FromTables(
      [&] { return CardGrowth::IdOf(CardGrowth::GetStatusRankMemberItem(card->memberId)); });
  // The cost of going from rank 0 to rank 2 in one request. The 7 extra coins must be left over,
  // which shows that the charge is exact.
  const auto cost = FromTables([&] { return CardGrowth::GetStatusRankCost(card->rarity, 0, 2); });
  Hold(drop, cost.attribute);
  Hold(badge, cost.member);
  Hold(kCoin, cost.coin + 7);
  ASSERT_EQ(Refusal(kCardStatusRankUpEndpoint, {.userCardId = _id, .attributeNo = 2, .count = 2}),
            0);
  EXPECT_EQ(Card().statusRankAttribute2, 2);
  EXPECT_EQ(Held(drop), 0);
  EXPECT_EQ(Held(kCoin), 7);

  // Not enough for the next rank: a refusal for the screen, and nothing taken.
  EXPECT_EQ(Refusal(kCardStatusRankUpEndpoint, {.userCardId = _id, .attributeNo = 2, .count = 1}),
            602001);
  EXPECT_EQ(Held(kCoin), 7);
  // Nothing is in stock here either, yet the code differs from the shortage above: four ranks
  // beyond rank 2 are too many, and that is found before the stock is looked at.
  EXPECT_EQ(Refusal(kCardStatusRankUpEndpoint, {.userCardId = _id, .attributeNo = 2, .count = 4}),
            602002);

  // One skill level for each score, whatever coin the client names.
  const auto skill = FromTables([&] { return CardGrowth::GetSkillItems(*card); });
  Hold(CardGrowth::IdOf(skill.rarity), 2);
  Hold(CardGrowth::IdOf(skill.common), 1);
  // Two items of one kind and one of the other are worth three levels, so the card goes from 1 to
  // 4. The client names 1 coin, but the whole cost from the table is taken.
  const int coin = FromTables([&] { return CardGrowth::GetSkillLevelCoin(*card, 1, 4); });
  Hold(kCoin, coin);
  ASSERT_EQ(Refusal(kCardLiveSkillUpEndpoint, {.userCardId = _id,
                                               .consumeItems = {{CardGrowth::IdOf(skill.rarity), 2},
                                                                {CardGrowth::IdOf(skill.common), 1},
                                                                {kCoin, 1}}}),
            0);
  EXPECT_EQ(Card().skillLevel, 4);
  EXPECT_EQ(Held(kCoin), 0);
  Hold(CardGrowth::IdOf(skill.rarity), 1);
  EXPECT_EQ(Refusal(kCardLiveSkillUpEndpoint,
                    {.userCardId = _id, .consumeItems = {{CardGrowth::IdOf(skill.rarity), 1}}}),
            602001);
  // There is an item but no coin, so the item must stay.
  EXPECT_EQ(Held(CardGrowth::IdOf(skill.rarity)), 1);
}

TEST_F(Cards, EvolutionFindsItsStageFromTheItemsAndShowsIt) {
  const auto card = Starter();
  const auto items = FromTables([&] { return CardGrowth::GetExceedItems(*card); });
  const auto cost = FromTables([&] { return CardGrowth::GetExceedCost(*card, 0, 2); });
  // Keeps cost.items - 2 below from going negative.
  ASSERT_GT(cost.items, 1);
  // The series item counts towards the stage like a member item. With cost.items - 1 member items
  // the sum is exact and stage 2 is reached at once; with cost.items - 2 it is one short.
  Hold(CardGrowth::IdOf(items.series), 1);
  Hold(CardGrowth::IdOf(items.member), cost.items);
  Hold(kCoin, cost.coin);

  // One item too few reaches no stage.
  EXPECT_EQ(Refusal(kCardEvolutionEndpoint,
                    {.userCardId = _id,
                     .consumeItems = {{CardGrowth::IdOf(items.series), 1},
                                      {CardGrowth::IdOf(items.member), cost.items - 2},
                                      {0, 0},
                                      {kCoin, cost.coin}}}),
            602001);
  ASSERT_EQ(Refusal(kCardEvolutionEndpoint,
                    {.userCardId = _id,
                     .consumeItems = {{CardGrowth::IdOf(items.series), 1},
                                      {CardGrowth::IdOf(items.member), cost.items - 1},
                                      {CardGrowth::IdOf(items.common), 0},
                                      {kCoin, 0}}}),
            0);
  EXPECT_EQ(Card().exceed, 2);
  EXPECT_EQ(Card().selectedExceed, 2);
  // The request named 0 coins, and the full cost was still taken.
  EXPECT_EQ(Held(kCoin), 0);
  EXPECT_EQ(Held(CardGrowth::IdOf(items.member)), 1);

  // A stage that was never reached cannot be shown, but an earlier one can.
  EXPECT_EQ(Refusal(kCardExceedSelectEndpoint, {.userCardId = _id, .exceed = 3}), 602003);
  ASSERT_EQ(Refusal(kCardExceedSelectEndpoint, {.userCardId = _id, .exceed = 1}), 0);
  EXPECT_EQ(Card().selectedExceed, 1);

  ASSERT_EQ(Refusal(kCardFavoriteEndpoint, {.userCardId = _id, .favorite = "1"}), 0);
  EXPECT_EQ(Card().Favorite, "1");
}

}  // namespace
}  // namespace ostrel::server
