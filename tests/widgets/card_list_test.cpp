/*
 * Checks how the card list orders, filters and redraws the cards of the shared user card store.
 * The fixture fills the store, a test initializes the list with its options, and Order then
 * applies a sort and a filter and returns the resulting ids as one string. Later tests change the
 * store under a list that is already shown and look at its order and scroll offset.
 */
#include <set>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/message_tables.h"
#include "data/rules/card_list_order.h"
#include "data/stores/card_stores.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/card/card_list_component.h"

namespace ostrel {
namespace {

using AppliEnum::OrderBy;
using testing::ElementsAre;

Row<UserCardModel> Card(std::string id, int cardId, int level) {
  const auto card = std::make_shared<UserCardModel>();
  card->id = std::move(id);
  card->cardId = cardId;
  card->level = level;
  card->skillLevel = 1;
  return card;
}

// The list is a member with an initializer, so it is built before the constructor body fills the
// store. Each test still has to call Initialize itself.
class CardList : public WidgetTest {
 protected:
  CardList() {
    ServerData::userCard->Replace(
        {Card("a", 303102, 5), Card("b", 101101, 20), Card("c", 303101, 5), Card("d", 303103, 1)});
  }

  // The ids in the fixture are single letters, so "bdca" reads as the order b, d, c, a.
  std::string Order(CardSortInfo sort, CardFilterInfo filter = {}, OrderBy orderBy = OrderBy::ASC) {
    list->UpdateCardList(sort, filter, orderBy);
    std::string ids;
    for (const auto& card : list->GetUserCardModelList()) ids += card->id;
    return ids;
  }

  Ref<CardListComponent> list = Make<CardListComponent>("<card-list size='900 400'/>");
};

TEST_F(CardList, FiltersAndSorts) {
  list->Initialize({});
  // Among the three 303 cards the lower level comes first, which puts d ahead; c and a share level
  // 5 and fall back to the card id, 303101 before 303102. Descending reverses the whole string,
  // ties included.
  EXPECT_EQ(Order({}), "bdca");
  EXPECT_EQ(Order({}, {}, OrderBy::DESC), "acdb");
  EXPECT_EQ(Order({.sortType = 3}), "bcad");
  // With this sort type the result is the reverse of the order in which the constructor stored the
  // cards.
  EXPECT_EQ(Order({.sortType = 99}, {}, OrderBy::DESC), "dcba");
  // An empty selection does not narrow the list. Character 101 keeps b and c, whose card ids end
  // in 101.
  EXPECT_EQ(Order({}, {.selectRarities = {}, .selectCharacters = {101}}), "bc");
  EXPECT_EQ(Order({}, {.selectUpbringings = {1}}), "dca");
  EXPECT_EQ(Order({}, {.selectUpbringings = {1, 2}}), "bdca");

  EXPECT_FALSE(CardListOrder::IsFiltering({.selectAttributes = {}}));
  EXPECT_TRUE(CardListOrder::IsFiltering({.selectRarities = {1, 2, 3}}));
}

// A key is one row of its table: the popup offers it, with a label of its own, and it orders.
TEST_F(CardList, EveryKeyOfTheTableHasALabelOfItsOwn) {
  list->Initialize({});
  std::set<std::string> labels;
  for (const AppliEnum::CardSortType key : CardListOrder::SortTypes()) {
    const std::string label = MessageClientMasterAccessor::GetCardSortName(key);
    EXPECT_FALSE(label.empty()) << static_cast<int>(key);
    // insert reports false for a label that is already in the set, which catches two keys sharing
    // one name.
    EXPECT_TRUE(labels.insert(label).second) << label;
    EXPECT_EQ(Order({.sortType = static_cast<int>(key)}).size(), 4u) << label;
  }
  EXPECT_EQ(labels.size(), CardListOrder::SortTypes().size());
  EXPECT_EQ(MessageClientMasterAccessor::GetCardSortName(AppliEnum::CardSortType{0}), "");
}

TEST_F(CardList, PutsTheLeavingCardAndTheDeckFirstAndFollowsTheStore) {
  std::string tapped;
  // Card a is both in the deck and the one to remove, so it leads, the other deck card c follows,
  // and b and d keep their usual order: "acbd".
  list->Initialize({.axisCellCount = 5,
                    .onClick = [&](CardListCell& cell) { tapped = cell.GetUserCardModel()->id; },
                    .setedCardIdList = {"a", "c"},
                    .removeCardId = "a"});
  EXPECT_EQ(Order({.isOrganizing = true}), "acbd");
  ServerData::userCard->Merge({Card("e", 202101, 1)});
  EXPECT_EQ(Order({.isOrganizing = true}), "acbed");

  // Selection goes by card id, not by the record id: 303102 is card a, the first cell.
  list->SetSelectedCard({303102});
  const auto first = canvas->Find("cells")->GetComponentInChildren<CardListCell>();
  first->OnClick();
  EXPECT_EQ(tapped, "a");
  EXPECT_TRUE(first->GetNode().Find("selectedFrame")->ActiveSelf());
  EXPECT_THAT(TextsOf(first), ElementsAre("Lv 5", "編成中", "はずす"));
  list->ChangeDisplayParam(AppliEnum::CardDisplayParamType::TYPE_2);
  EXPECT_FALSE(first->GetNode().Find("removeObject")->ActiveSelf());
}

// Every answer speaks on the card channel, most of them with no card at all.
TEST_F(CardList, StaysWhereThePlayerScrolledWhenAnAnswerComes) {
  Rows<UserCardModel> cards;
  // Three-digit ids and twelve repeating card ids. Record 130 has i = 30, and 30 % 12 = 6 gives
  // card 101107, the one that is merged again below with level 30.
  for (int i = 0; i < 60; ++i) cards.push_back(Card(std::to_string(100 + i), 101101 + i % 12, 1));
  ServerData::userCard->Replace(cards);
  list->Initialize({});
  const auto sort = std::make_shared<const CardSortInfo>();
  const auto filter = std::make_shared<const CardFilterInfo>();
  list->UpdateCardList(sort, filter, OrderBy::ASC);
  const auto grid = list->GetNode().GetComponentInChildren<GridView>();
  grid->SetOffset(600);
  // Stops the test here if the list is too short to scroll this far, since the later offset checks
  // would then prove nothing.
  ASSERT_EQ(grid->Offset(), 600);

  ServerData::userCard->Merge({});
  EXPECT_EQ(grid->Offset(), 600);
  // A card that grew is shown as it is now, where the player was.
  ServerData::userCard->Merge({Card("130", 101107, 30)});
  EXPECT_EQ(grid->Offset(), 600);
  EXPECT_EQ(list->GetUserCardModelList().back()->level, 30);

  // The same records list nothing anew; equal new ones, as a popup confirmed again hands back, do.
  list->UpdateCardList(sort, filter, OrderBy::ASC);
  EXPECT_EQ(grid->Offset(), 600);
  list->UpdateCardList(std::make_shared<const CardSortInfo>(*sort), filter, OrderBy::ASC);
  EXPECT_EQ(grid->Offset(), 0);
}

}  // namespace
}  // namespace ostrel
