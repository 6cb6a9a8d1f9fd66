// The room-item trades and the donations of the circles. A trade lies in the world's tables; its
// give item lies, for as long as the trade is open, in its owner's `user_room_item_trading`. The
// sample world's members put up trades of their own, apply to the player's trades a minute after
// they appear and decide on the player's applications ten minutes after they were made.
#pragma once

#include <string>

#include "data/api/models/guild_models.h"

namespace ostrel::server {

class Call;
class Player;

namespace TradeRule {
inline constexpr int kOpen = 1;
inline constexpr int kDone = 2;
inline constexpr int kCancelled = 3;
inline constexpr int kExpired = 4;
inline constexpr int kOfferPending = 0;
inline constexpr int kOfferApproved = 1;
inline constexpr int kOfferRejected = 2;
inline constexpr int kOfferCancelled = 3;
// How many trades one member may have open at once.
inline constexpr int kOpenLimit = 3;
}  // namespace TradeRule

// What only the server knows of one player's donations.
struct DonationStanding : BaseModel {
  // Until then the player may ask for nothing; empty for no wait.
  std::string releaseAt;
  // The game day of the gifts counted.
  int giftDay = -1;
  int giftCount = 0;
  OSTREL_DERIVED_FIELDS(DonationStanding, BaseModel, releaseAt, giftDay, giftCount)
};

// Makes the sample world's trades of the circle once, closes those past their limit, and lets the
// sample members answer the player. Every trade endpoint calls it first.
void SettleTrades(Call& call, const GuildModel& circle);

// The open trades of a circle, newest first.
Rows<GuildTradeModel> OpenTradesOf(Call& call, const GuildModel& circle);
// The pending offers to a trade, oldest first.
Rows<GuildTradeOfferModel> PendingOffersTo(Call& call, const std::string& guildTradeId);

// The copies of a room item that a player holds and has placed on none of the room pages: only
// these may be put up or handed over in a trade.
int FreeRoomItems(Player& player, int itemId);

// Adds `delta` copies of a room item to a player's holding or to the copies on exhibit.
void MoveRoomItem(Player& player, int itemId, int delta);
void MoveTradingItem(Player& player, int itemId, int delta);

}  // namespace ostrel::server
