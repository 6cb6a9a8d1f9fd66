/*
 * Works out a deck with one slot changed and posts whole decks. WithCardAt changes only its own
 * copy, so nothing is stored until PostDeck succeeds.
 */
#include "music/deck/deck_update.h"

#include "data/api/requests/quest_requests.h"
#include "data/rules/deck_util.h"

namespace ostrel {

UserDeckModel WithCardAt(UserDeckModel deck, int position, const Row<UserCardModel>& card) {
  auto ids = DeckUtil::GetCardIds(deck);
  std::string& slot = ids.at(position - 1);
  // With A, B, C in slots 1 to 3, putting C into 1 gives C, B, A; putting C into the empty slot 4
  // leaves slot 3 empty. This keeps a card from sitting in two slots.
  if (const int other = card ? DeckUtil::GetPosition(deck, *card) : 0) {
    const auto before = DeckUtil::GetUserCardModel(deck, position);
    ids[other - 1] = before ? before->id : "";
  }
  slot = card ? card->id : "";
  DeckUtil::SetCardIds(deck, ids);
  return deck;
}

Task<bool> PostDeck(UserDeckModel deck) {
  DeckUpdatePostData body;
  body.deckNo = deck.deckNo;
  body.name = deck.name;
  body.userCardId1 = deck.userCardId1;
  body.userCardId2 = deck.userCardId2;
  body.userCardId3 = deck.userCardId3;
  body.userCardId4 = deck.userCardId4;
  body.userCardId5 = deck.userCardId5;
  co_return co_await PostRequest<DeckUpdateRequest>(body) != nullptr;
}

}  // namespace ostrel
