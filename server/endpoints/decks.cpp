// Saving a deck, and looking at the decks of others.
#include <algorithm>

#include "data/api/endpoints/quest_endpoints.h"
#include "data/master/constant_tables.h"
#include "data/master/music_tables.h"
#include "data/rules/card_util.h"
#include "data/rules/deck_util.h"
#include "engine/text/characters.h"
#include "server/api/route.h"
#include "server/rules/live.h"
#include "server/rules/sample_players.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Saves a player's deck and lists the best scoring decks of other players for a song and
// difficulty. UpdateDeck makes its checks before it touches the deck row. GetHints has
// CreditSample fill in a BestDeck row for each sample player, then reads such rows from the other
// players, sorts them by score and keeps the top ones.
constexpr std::size_t kMaxNameBytes = 200;
constexpr std::size_t kMaxHints = 10;

DeckUpdateResponse UpdateDeck(Call& call, const DeckUpdatePostData& body) {
  Require(body.deckNo >= 1 &&
              body.deckNo <= ConstantMasterAccessor::GetIntValue(ConstantId::kDeckCount),
          "no such deck");
  Require(body.name.size() <= kMaxNameBytes, "the name is too long");
  // Blanks are a name, as the player typed it; what would change how the name shows is not.
  Require(!HoldsControlCharacter(body.name), "a control, format or direction character");
  const std::array ids{body.userCardId1, body.userCardId2, body.userCardId3, body.userCardId4,
                       body.userCardId5};
  for (const std::string& id : ids) {
    // An empty id is an empty slot, so several slots may be empty without counting as duplicates.
    if (id.empty()) continue;
    Require(call.Me().TableOf<UserCardModel>().Find(id) != nullptr, "no such card");
    // The count includes the id itself, so 1 means that no other slot holds it.
    Require(std::ranges::count(ids, id) == 1, "a card is in two slots");
  }

  const auto decks = call.Me().TableOf<UserDeckModel>();
  UserDeckModel& deck = decks.Obtain(&UserDeckModel::deckNo, body.deckNo);
  deck.name = body.name;
  DeckUtil::SetCardIds(deck, ids);
  return {.user_deck = {decks.Find(deck.id)}};
}

// The sample players play no lives, so each is credited with what her deck would score.
void CreditSample(Player& player, const DTOMusic& music, const DTOMusicDetailDifficult& level) {
  BestDeck& best =
      player.TableOf<BestDeck>().Obtain(&BestDeck::id, BestDeck::IdOf(music.id, level.difficult));
  // Cards in the row mean it was filled before; going on would append the deck a second time on
  // each request.
  if (!best.cards.empty()) return;
  int power = 0;
  for (const std::string& id : DeckUtil::GetCardIds(player.TableOf<UserDeckModel>().Single())) {
    best.cards.push_back(player.TableOf<UserCardModel>().Find(id));
    const CardUtil::CardStatusData status = CardUtil::GetStatus(*best.cards.back());
    // The division drops the fraction for each card, not for the sum: two cards of 150 add 1 + 1 =
    // 2, not 3.
    power += (status.attribute1 * music.attribute1 + status.attribute2 * music.attribute2 +
              status.attribute3 * music.attribute3 + status.attribute4 * music.attribute4) /
             100;
  }
  best.score = static_cast<int>(Master::musicLevel.Get(level.level)->scoreCoefficient *
                                static_cast<float>(power));
}

// The best scores of other players, of one artist rank when `grade` names it.
DeckHintResponse GetHints(Call& call, const DeckHintPostData& body) {
  const auto music = Master::music.Find(body.musicId);
  Require(music != nullptr, "no such song");
  const auto level = Master::musicDetailDifficult.All(music->id).First(
      [&](const DTOMusicDetailDifficult& row) { return row.difficult == body.difficult; });
  // A song without this difficulty gets an empty list, while an unknown song is refused.
  if (!level) return {};
  // This must come before the loop below, which skips players without a BestDeck row for this song
  // and difficulty.
  for (Player* sample : SamplePlayers(call)) CreditSample(*sample, *music, *level);

  std::vector<DeckHintData> hints;
  for (Player* other : call.AllPlayers()) {
    if (other == &call.Me() || (body.grade != 0 && other->User().rank != body.grade)) continue;
    const auto best = other->TableOf<BestDeck>().Find(BestDeck::IdOf(music->id, body.difficult));
    if (best) hints.push_back({other->User(), best->score, best->cards});
  }
  // Highest score first; equal scores keep the order of AllPlayers.
  std::ranges::stable_sort(hints, std::greater(), &DeckHintData::score);
  // Without the min, a shorter list would grow to ten with blank hints.
  hints.resize(std::min(hints.size(), kMaxHints));
  return {.deck_hint_list = std::move(hints)};
}

const Route kRoutes[] = {
    {kDeckUpdateEndpoint, UpdateDeck},
    {kDeckHintEndpoint, GetHints},
};

}  // namespace
}  // namespace ostrel::server
