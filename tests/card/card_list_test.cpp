/*
 * Checks the card list's order, filters and first cell against four fixed cards in the store. Each
 * test initializes the list, then compares whole orders written as strings of record ids.
 */
#include "card/card_list_component.h"
#include "card/card_list_order.h"
#include "data/stores/card_stores.h"
#include "tests/fixtures/widget_test.h"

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

class CardList : public WidgetTest {
 protected:
  CardList() {
    ServerData::userCard->Replace(
        {Card("a", 303102, 5), Card("b", 101101, 20), Card("c", 303101, 5), Card("d", 303103, 1)});
  }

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
  EXPECT_EQ(Order({}), "bdca");
  EXPECT_EQ(Order({}, {}, OrderBy::DESC), "acdb");
  EXPECT_EQ(Order({.sortType = 3}), "bcad");
  // A sort type of 99 still gives an order: the reverse of a, b, c, d, as the constructor filled
  // the store.
  EXPECT_EQ(Order({.sortType = 99}, {}, OrderBy::DESC), "dcba");
  EXPECT_EQ(Order({}, {.selectRarities = {}, .selectCharacters = {101}}), "bc");
  // Value 1 leaves out only b, the card of level 20; adding 2 brings it back, so the values of one
  // filter are alternatives.
  EXPECT_EQ(Order({}, {.selectUpbringings = {1}}), "dca");
  EXPECT_EQ(Order({}, {.selectUpbringings = {1, 2}}), "bdca");

  // An empty list chooses nothing and does not count as a filter, while a list with values does.
  EXPECT_FALSE(CardListOrder::IsFiltering({.selectAttributes = {}}));
  EXPECT_TRUE(CardListOrder::IsFiltering({.selectRarities = {1, 2, 3}}));
}

TEST_F(CardList, PutsTheLeavingCardAndTheDeckFirstAndFollowsTheStore) {
  std::string tapped;
  list->Initialize({.axisCellCount = 5,
                    .onClick = [&](CardListCell& cell) { tapped = cell.GetUserCardModel()->id; },
                    .setedCardIdList = {"a", "c"},
                    .removeCardId = "a"});
  // The leaving card a, then c from the deck, then the rest in the default order, b before d.
  EXPECT_EQ(Order({.isOrganizing = true}), "acbd");
  ServerData::userCard->Merge({Card("e", 202101, 1)});
  EXPECT_EQ(Order({.isOrganizing = true}), "acbed");

  // Selection goes by master id, 303102 being a's, while the deck list above names record ids.
  list->SetSelectedCard({303102});
  const auto first = canvas->Find("cells")->GetComponentInChildren<CardListCell>();
  first->OnClick();
  EXPECT_EQ(tapped, "a");
  EXPECT_TRUE(first->GetNode().Find("selectedFrame")->ActiveSelf());
  EXPECT_THAT(TextsOf(first), ElementsAre("Lv 5", "編成中", "はずす"));
  list->ChangeDisplayParam(AppliEnum::CardDisplayParamType::TYPE_2);
  EXPECT_FALSE(first->GetNode().Find("removeObject")->ActiveSelf());
}

}  // namespace
}  // namespace ostrel
