/*
 * Moves the trades of a circle forward whenever somebody asks, since nothing here runs on a timer.
 * SettleTrades seeds the sample trades, expires old ones, and lets the bots apply or decide
 * according to the time that has passed. Trades and offers are rows in the world's tables whose
 * status marks their stage, while the copies of the items lie in each player's own tables. The
 * remaining functions select those rows or count and move copies.
 */
#include "server/rules/circle_trades.h"

#include <algorithm>
#include <chrono>

#include "data/api/models/room_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/room_tables.h"
#include "data/rules/room_info_util.h"
#include "server/api/call.h"
#include "server/rules/circle_boards.h"
#include "server/rules/circles.h"

namespace ostrel::server {
namespace {

// A sample trade is backdated within this span: one put up 40 hours ago still has 32 of its 72
// hours left.
constexpr auto kTradeLife = std::chrono::days(3);
constexpr auto kBotOfferDelay = std::chrono::minutes(1);
constexpr auto kBotDecisionDelay = std::chrono::minutes(10);

// The circles whose sample trades have been put up.
struct CircleTradeWorld : BaseModel {
  // A circle's id stays here after its sample trades have closed, so they are not put up again.
  std::vector<std::string> seededGuildIds;
  OSTREL_DERIVED_FIELDS(CircleTradeWorld, BaseModel, seededGuildIds)
};

// What the sample members put up: the item each gives and the one each wants.
struct BotTrade {
  int giveItemId;
  int receiveItemId;
  std::chrono::hours age;
};
constexpr BotTrade kBotTrades[] = {
    {1005, 1001, std::chrono::hours(2)},
    {1004, 1002, std::chrono::hours(20)},
    {1006, 1003, std::chrono::hours(40)},
};

std::string TimeText(DateTime time) {
  return AppliDateTimeUtil::DateTimeTostring(time);
}

// Only writes the row. Taking the give item out of a player's holding is left to the caller, and
// for sample members no copy is moved at all.
GuildTradeModel& PutUp(Call& call, const GuildModel& circle, const std::string& playerId,
                       int giveItemId, int receiveItemId, DateTime at) {
  auto& trade = call.World().TableOf<GuildTradeModel>().Add();
  trade.guildViewId = circle.guildViewId;
  trade.giveItemId = giveItemId;
  trade.receiveItemId = receiveItemId;
  trade.status = TradeRule::kOpen;
  trade.requestAt = TimeText(at);
  trade.limitAt = TimeText(at + kTradeLife);
  trade.requestPlayerId = playerId;
  return trade;
}

void SeedTrades(Call& call, const GuildModel& circle) {
  auto& world = call.World().TableOf<CircleTradeWorld>().Single();
  if (std::ranges::find(world.seededGuildIds, circle.id) != world.seededGuildIds.end()) return;
  // Recorded before any trade is made, so a circle without sample members also counts as seeded
  // and gets none later.
  world.seededGuildIds.push_back(circle.id);
  std::size_t next = 0;
  std::vector<GuildTradeModel*> trades;
  for (const auto& member : MembersOf(call, circle.id)) {
    // Each bot puts up at most one trade, in the order of MembersOf; a circle with fewer bots than
    // samples gets only the first samples.
    if (next == std::size(kBotTrades)) break;
    if (!IsBot(call, member->playerId)) continue;
    const BotTrade& sample = kBotTrades[next++];
    trades.push_back(&PutUp(call, circle, member->playerId, sample.giveItemId, sample.receiveItemId,
                            call.Now() - sample.age));
  }
  // On the board in the order in which they were put up.
  std::ranges::sort(trades, {}, &GuildTradeModel::requestAt);
  // Posting order matters because AddPost gives each post a later time than the last. If the trade
  // of 2 hours ago went first, the one of 40 hours ago would be stamped just after it and appear
  // newer.
  for (const GuildTradeModel* trade : trades) {
    PostTrade(call, circle.id, *trade, AppliDateTimeUtil::StringToDateTime(trade->requestAt));
  }
}

// Closes only offers that are still pending, so an offer to be approved must have its new status
// before this is called.
void CloseOffers(Call& call, const std::string& guildTradeId, int status) {
  for (const auto& offer : PendingOffersTo(call, guildTradeId)) {
    offer->status = status;
    offer->cancelAt = call.NowText();
  }
}

// An open trade past its limit gives its copy back to its owner.
void Expire(Call& call, GuildTradeModel& trade) {
  trade.status = TradeRule::kExpired;
  trade.closeAt = call.NowText();
  // Sample members are left out because their trades never took a copy from them. When the owner
  // is not found, the trade and its offers are closed all the same.
  if (Player* owner = call.FindPlayer(trade.requestPlayerId); owner && !IsBot(call, owner->Id())) {
    MoveTradingItem(*owner, trade.giveItemId, -1);
    MoveRoomItem(*owner, trade.giveItemId, 1);
  }
  CloseOffers(call, trade.id, TradeRule::kOfferCancelled);
}

std::vector<std::string> BotsOf(Call& call, const GuildModel& circle) {
  std::vector<std::string> bots;
  for (const auto& member : MembersOf(call, circle.id)) {
    if (IsBot(call, member->playerId)) bots.push_back(member->playerId);
  }
  return bots;
}

// A sample member applies once to each of the player's trades, by turns.
void BotsOffer(Call& call, const GuildModel& circle, GuildTradeModel& trade,
               const std::vector<std::string>& bots) {
  // A count above 0 stops the bots, so the offer made below is not followed by a second one on the
  // next call.
  if (bots.empty() || trade.numOffer > 0 || IsBot(call, trade.requestPlayerId)) return;
  if (call.Now() - AppliDateTimeUtil::StringToDateTime(trade.requestAt) < kBotOfferDelay) return;
  auto& offer = call.World().TableOf<GuildTradeOfferModel>().Add();
  offer.guildId = circle.id;
  offer.guildTradeId = trade.id;
  offer.status = TradeRule::kOfferPending;
  offer.offerAt = call.NowText();
  // The item id picks the bot, so the choice is the same for the same item and members: with 3
  // bots, item 1004 gives index 2 and item 1005 index 0.
  offer.offerPlayerId = bots[trade.giveItemId % bots.size()];
  trade.numOffer += 1;
  PostTradeNote(call, circle.id, BoardNote::kTradeOffered, trade, &offer, true);
}

// A sample member takes the player's application when the player still has a free copy.
void BotDecides(Call& call, const GuildModel& circle, GuildTradeModel& trade,
                GuildTradeOfferModel& offer) {
  if (call.Now() - AppliDateTimeUtil::StringToDateTime(offer.offerAt) < kBotDecisionDelay) return;
  Player* applicant = call.FindPlayer(offer.offerPlayerId);
  if (!applicant) return;
  // Checked at the time of the decision, since the applicant may have placed or given away the
  // copy after applying. Without a free copy only this offer is rejected, and the trade stays open
  // for others.
  if (FreeRoomItems(*applicant, trade.receiveItemId) < 1) {
    offer.status = TradeRule::kOfferRejected;
    offer.cancelAt = call.NowText();
    return;
  }
  MoveRoomItem(*applicant, trade.receiveItemId, -1);
  MoveRoomItem(*applicant, trade.giveItemId, 1);
  // Both statuses are set before CloseOffers, which would otherwise find this offer still pending
  // and reject it with the rest.
  offer.status = TradeRule::kOfferApproved;
  trade.status = TradeRule::kDone;
  trade.closeAt = call.NowText();
  CloseOffers(call, trade.id, TradeRule::kOfferRejected);
  AddActivity(call, circle.id, CircleRule::kTradeSuccess, offer.offerPlayerId,
              trade.requestPlayerId, trade.id);
  PostTradeNote(call, circle.id, BoardNote::kTradeMade, trade, &offer, false);
}

}  // namespace

// Expiry is checked before the bots act, so a trade past its limit receives no offer and no
// decision. An empty `limitAt` means no limit. Bots apply only to trades of players and decide
// only on trades of bots.
void SettleTrades(Call& call, const GuildModel& circle) {
  SeedTrades(call, circle);
  const auto bots = BotsOf(call, circle);
  for (const auto& trade : call.World().TableOf<GuildTradeModel>().All()) {
    if (trade->guildViewId != circle.guildViewId || trade->status != TradeRule::kOpen) continue;
    if (!trade->limitAt.empty() && AppliDateTimeUtil::IsOver(trade->limitAt, call.Now())) {
      Expire(call, *trade);
      continue;
    }
    BotsOffer(call, circle, *trade, bots);
    if (!IsBot(call, trade->requestPlayerId)) continue;
    for (const auto& offer : PendingOffersTo(call, trade->id)) {
      // The list was taken before the first decision. Once an offer is approved the trade is done,
      // and this check keeps the later ones from being approved too.
      if (trade->status == TradeRule::kOpen) BotDecides(call, circle, *trade, *offer);
    }
  }
}

Rows<GuildTradeModel> OpenTradesOf(Call& call, const GuildModel& circle) {
  Rows<GuildTradeModel> trades;
  for (const auto& trade : call.World().TableOf<GuildTradeModel>().All()) {
    if (trade->guildViewId == circle.guildViewId && trade->status == TradeRule::kOpen) {
      trades.push_back(trade);
    }
  }
  // Compares the time texts, so their format must sort in the order of time. Trades with equal
  // times keep their order in the table.
  std::ranges::stable_sort(trades, std::greater{}, &GuildTradeModel::requestAt);
  return trades;
}

// Returns a list of its own, so callers can change the status of an offer while they walk through
// it. The order is that of the table.
Rows<GuildTradeOfferModel> PendingOffersTo(Call& call, const std::string& guildTradeId) {
  Rows<GuildTradeOfferModel> offers;
  for (const auto& offer : call.World().TableOf<GuildTradeOfferModel>().All()) {
    if (offer->guildTradeId == guildTradeId && offer->status == TradeRule::kOfferPending) {
      offers.push_back(offer);
    }
  }
  return offers;
}

int FreeRoomItems(Player& player, int itemId) {
  const auto held = player.TableOf<UserRoomItemModel>().FindBy(&UserRoomItemModel::itemId, itemId);
  int free = held ? held->number : 0;
  for (const auto& page : player.TableOf<UserRoomPageModel>().All()) {
    for (const auto& placed : RoomInfoUtil::JsonToFormationInfo(page->formations).roomItems) {
      // Every placement on every page uses up a copy: 3 held, with one placed on each of two
      // pages, leaves 1 free.
      if (placed.roomItemId == itemId) --free;
    }
  }
  // More placements than copies held count as none free, not as a negative number.
  return std::max(0, free);
}

void MoveRoomItem(Player& player, int itemId, int delta) {
  const auto rows = player.TableOf<UserRoomItemModel>();
  auto& row = rows.Obtain(&UserRoomItemModel::itemId, itemId);
  // A typeId of 0 means not yet filled in. It is taken from the master table, and stays 0 for an
  // item that the table does not have.
  if (row.typeId == 0) {
    if (const auto master = MasterDataAccessor::roomItem.Find(itemId)) row.typeId = master->type;
  }
  // Stops at 0 without reporting it: taking 3 from a holding of 1 leaves 0. Callers therefore
  // check FreeRoomItems before they take a copy.
  row.number = std::max(0, row.number + delta);
}

// Works like MoveRoomItem on the separate table of copies on exhibit, whose rows also carry the
// player's id. Putting a copy back takes one call to each, as Expire does.
void MoveTradingItem(Player& player, int itemId, int delta) {
  const auto rows = player.TableOf<UserRoomItemTradingModel>();
  auto& row = rows.Obtain(&UserRoomItemTradingModel::itemId, itemId);
  row.playerId = player.Id();
  if (row.typeId == 0) {
    if (const auto master = MasterDataAccessor::roomItem.Find(itemId)) row.typeId = master->type;
  }
  row.number = std::max(0, row.number + delta);
}

}  // namespace ostrel::server
