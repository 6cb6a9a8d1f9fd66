// The circle's trades of room items: the list, the player's own, putting one up, applying,
// withdrawing and deciding, and the trade page of the circle's board.
#include "server/rules/circle_trades.h"

#include <algorithm>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/circles.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/room_tables.h"
#include "server/api/route.h"
#include "server/rules/circle_boards.h"
#include "server/rules/circles.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using Code = AppliEnum::RequestErrorType;
using BbsType = AppliEnum::GuildBbsType;

using CircleRule::kRefused;

// Refuses with a code of its own where Require and kRefused would not tell the player enough. It
// is used for what may have changed since the asker last looked: a trade that is closed, an offer
// that is decided, or an applicant who has no free copy left.
void RequireTrade(bool condition, const char* reason) {
  if (!condition) throw Refusal(static_cast<int>(Code::GUILD_TRADE_CANCEL_SUCCESS), reason);
}

// The asker's circle, with its trades brought up to now.
Row<GuildModel> Prepare(Call& call) {
  EnsureCircles(call);
  const auto circle = CircleOf(call, RequireMembership(call).guildId);
  Require(circle != nullptr, "no such circle");
  // Each handler below comes through here before it reads a trade, so the status checks that
  // follow judge the settled state and not the one left by an earlier request.
  SettleTrades(call, *circle);
  return circle;
}

// What a list handler has gathered, before it becomes an answer. It is passed to Fill by value, so
// that its rows can be moved on instead of copied.
struct Listing {
  Rows<GuildTradeModel> trades;
  Rows<GuildTradeOfferModel> offers;
};

// A template because the answers of ListAll and ListOwn are separate types that share these field
// names. It adds what both need besides the rows: one deadline per trade, and the users behind the
// trades and offers.
template <class Answer>
void Fill(Call& call, Answer& answer, Listing listing) {
  std::vector<std::string> ids;
  for (const auto& trade : listing.trades) {
    ids.push_back(trade->requestPlayerId);
    answer.limit_info.push_back(
        MakeRow(GuildLimitInfoModel{.guildTradeId = trade->id, .limitAt = trade->limitAt}));
  }
  for (const auto& offer : listing.offers) ids.push_back(offer->offerPlayerId);
  // The sort has to come first, since unique drops only equal neighbours. For example b, a, b
  // becomes a, b, b and then a, b, so a player with several trades or offers is looked up once.
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  // The lists are given away only here, after both loops have read them. Anything that needs
  // listing.trades or listing.offers belongs above this line.
  answer.guild_trade = std::move(listing.trades);
  answer.guild_trade_offer = std::move(listing.offers);
  answer.user_info = UsersOf(call, ids);
}

// The owner of a trade is the player who put it up, held in requestPlayerId. The handlers use this
// both to choose rows and to decide who may act on a trade.
bool IsMine(Call& call, const GuildTradeModel& trade) {
  return trade.requestPlayerId == call.Me().Id();
}

// Every open trade, and the pending offers that concern the asker: those that the asker made and
// those made to the asker's trades.
GuildTradeListAllResponse ListAll(Call& call, const GuildTradeListAllPostData&) {
  const auto circle = Prepare(call);
  Listing listing{.trades = OpenTradesOf(call, *circle)};
  for (const auto& trade : listing.trades) {
    for (const auto& offer : PendingOffersTo(call, trade->id)) {
      // Say the asker is A. On A's own trade the offers of B and C both pass, by the first test.
      // On B's trade with offers from A and C only A's passes, so C's offer stays between B and C.
      if (IsMine(call, *trade) || offer->offerPlayerId == call.Me().Id()) {
        listing.offers.push_back(offer);
      }
    }
  }
  GuildTradeListAllResponse answer;
  Fill(call, answer, std::move(listing));
  answer.user_room_item_trading = call.Me().TableOf<UserRoomItemTradingModel>().All();
  answer.user_room_page = call.Me().TableOf<UserRoomPageModel>().All();
  return answer;
}

// "offer": the trades that the asker has applied to; "approve": the asker's trades with the offers
// made to them; "request": the asker's trades alone.
GuildTradeListOwnResponse ListOwn(Call& call, const GuildTradeListOwnPostData& body) {
  const auto circle = Prepare(call);
  // Any other word is refused here, which lets the loop below treat whatever is not "offer" as a
  // view of the asker's own trades.
  Require(body.display == "offer" || body.display == "approve" || body.display == "request",
          "no such display");
  Listing listing;
  for (const auto& trade : OpenTradesOf(call, *circle)) {
    const auto offers = PendingOffersTo(call, trade->id);
    if (body.display == "offer") {
      for (const auto& offer : offers) {
        if (offer->offerPlayerId != call.Me().Id()) continue;
        // The trade is added once for each pending offer of the asker. ExecOffer refuses a second
        // pending offer to the same trade, so a trade does not come up twice.
        listing.trades.push_back(trade);
        listing.offers.push_back(offer);
      }
    } else if (IsMine(call, *trade)) {
      listing.trades.push_back(trade);
      if (body.display == "approve")
        listing.offers.insert(listing.offers.end(), offers.begin(), offers.end());
    }
  }
  GuildTradeListOwnResponse answer;
  Fill(call, answer, std::move(listing));
  return answer;
}

// Lists the asker's room items of one type, together with the copies already on exhibit. A row
// whose item has no master entry is left out, as its type cannot be known.
GuildTradeItemListResponse ListItem(Call& call, const GuildTradeItemListPostData& body) {
  Prepare(call);
  const auto type = Master::roomItemType.Find(body.typeId);
  Require(type && type->isTrade == 1, "this type is not traded");
  GuildTradeItemListResponse answer;
  for (const auto& row : call.Me().TableOf<UserRoomItemModel>().All()) {
    const auto master = Master::roomItem.Find(row->itemId);
    if (master && master->type == body.typeId) answer.user_room_item.push_back(row);
  }
  answer.user_room_item_trading = call.Me().TableOf<UserRoomItemTradingModel>().All();
  answer.user_room_page = call.Me().TableOf<UserRoomPageModel>().All();
  return answer;
}

// The flag sits on the item's type and not on the item, so two lookups are needed. An item or a
// type that the master tables do not know counts as not tradeable.
bool IsTradeable(int itemId) {
  const auto item = Master::roomItem.Find(itemId);
  if (!item) return false;
  const auto type = Master::roomItemType.Find(item->type);
  return type && type->isTrade == 1;
}

// Moves one copy of the give item onto the exhibit.
GuildTradeExecResponse ExecTrade(Call& call, const GuildTradeExecPostData& body) {
  const auto circle = Prepare(call);
  Require(IsTradeable(body.giveItemId) && IsTradeable(body.receiveItemId), "not a tradeable item");
  Require(body.giveItemId != body.receiveItemId, "a trade of an item for itself");
  const auto mine = std::ranges::count_if(OpenTradesOf(call, *circle),
                                          [&](const auto& trade) { return IsMine(call, *trade); });
  // Counted after Prepare, so a trade that was just settled no longer takes a place. With one
  // trade fewer than kOpenLimit another may be put up; at the limit it is refused.
  if (mine >= TradeRule::kOpenLimit) {
    throw Refusal(static_cast<int>(Code::GUILD_TRADE_LIMIT), "too many open trades");
  }
  // This is the last check before anything is written. A new condition belongs above the moves, so
  // that a refused request has not taken the item already.
  if (FreeRoomItems(call.Me(), body.giveItemId) < 1) {
    throw Refusal(kRefused, "no copy of the item is free of the rooms");
  }
  // These two moves belong together: the copy leaves the room items and is counted as trading
  // instead. CancelTrade undoes both, while an approval in DecideOffer takes off only the trading
  // count, since the item then goes to someone else.
  MoveRoomItem(call.Me(), body.giveItemId, -1);
  MoveTradingItem(call.Me(), body.giveItemId, 1);
  auto& trade = call.World().TableOf<GuildTradeModel>().Add();
  // The trade is tied to its circle by guildViewId and not by the circle's id. OpenTrade compares
  // the same field, so the two have to stay in step.
  trade.guildViewId = circle->guildViewId;
  trade.giveItemId = body.giveItemId;
  trade.receiveItemId = body.receiveItemId;
  trade.status = TradeRule::kOpen;
  trade.requestAt = call.NowText();
  // The deadline is three days of 24 hours from now: a trade put up on the 1st at noon runs until
  // the 4th at noon.
  trade.limitAt = AppliDateTimeUtil::DateTimeTostring(call.Now() + std::chrono::days(3));
  trade.requestPlayerId = call.Me().Id();
  // Posted last, because the post is made from the trade and the trade's fields have to be filled
  // by then.
  PostTrade(call, circle->id, trade, call.Now());
  return {.user_room_item_trading = call.Me().TableOf<UserRoomItemTradingModel>().All()};
}

// Finds a trade that can still be acted on. A trade of another circle is refused just like an id
// that does not exist, while one that is closed gets the trade code, so the player learns that it
// came too late.
Row<GuildTradeModel> OpenTrade(Call& call, const GuildModel& circle, const std::string& id) {
  const auto trade = call.World().TableOf<GuildTradeModel>().Find(id);
  Require(trade && trade->guildViewId == circle.guildViewId, "no such trade");
  RequireTrade(trade->status == TradeRule::kOpen, "the trade is closed");
  return trade;
}

GuildTradeExecOfferResponse ExecOffer(Call& call, const GuildTradeExecOfferPostData& body) {
  const auto circle = Prepare(call);
  const auto trade = OpenTrade(call, *circle, body.guildTradeId);
  Require(!IsMine(call, *trade), "an offer to one's own trade");
  // Only pending offers stand in the way. A player whose offer was withdrawn or rejected may apply
  // to the same trade again while it is open.
  for (const auto& offer : PendingOffersTo(call, trade->id)) {
    Require(offer->offerPlayerId != call.Me().Id(), "applied already");
  }
  // The applicant must own a free copy, but none is taken or reserved here. It can be used
  // elsewhere before the owner decides, which is why DecideOffer checks again.
  if (FreeRoomItems(call.Me(), trade->receiveItemId) < 1) {
    throw Refusal(kRefused, "no copy of the wanted item is free of the rooms");
  }
  // Add hands back a reference, while the answer holds rows, so the new offer is found again by
  // its id further down.
  auto& offer = call.World().TableOf<GuildTradeOfferModel>().Add();
  offer.guildId = circle->id;
  offer.guildTradeId = trade->id;
  offer.status = TradeRule::kOfferPending;
  offer.offerAt = call.NowText();
  offer.offerPlayerId = call.Me().Id();
  trade->numOffer += 1;
  PostTradeNote(call, circle->id, BoardNote::kTradeOffered, *trade, &offer, true);
  // The board's posts of the trade, which now show the offer.
  GuildTradeExecOfferResponse answer{
      .guild_trade = {trade},
      .guild_trade_offer = {call.World().TableOf<GuildTradeOfferModel>().Find(offer.id)}};
  for (const auto& post : call.World().TableOf<GuildBbsTradeModel>().All()) {
    if (post->guildTradeId == trade->id && post->bbsType == static_cast<int>(BbsType::TRADE)) {
      answer.guild_bbs_trade.push_back(post);
    }
  }
  return answer;
}

GuildTradeCancelOfferResponse CancelOffer(Call& call, const GuildTradeCancelOfferPostData& body) {
  const auto circle = Prepare(call);
  const auto offer = call.World().TableOf<GuildTradeOfferModel>().Find(body.guildTradeOfferId);
  // Another player's offer is refused with the same words as a missing one. No item has to be
  // given back on a withdrawal, since applying took none.
  Require(offer && offer->offerPlayerId == call.Me().Id(), "no such offer");
  RequireTrade(offer->status == TradeRule::kOfferPending, "the offer is decided");
  offer->status = TradeRule::kOfferCancelled;
  offer->cancelAt = call.NowText();
  // Only the trade that the offer was for, so that the board keeps the asker's other offers.
  const auto trade = call.World().TableOf<GuildTradeModel>().Find(offer->guildTradeId);
  GuildTradeCancelOfferResponse answer{.guild_trade_offer = {offer}};
  if (trade) answer.guild_trade.push_back(trade);
  return answer;
}

// An approval swaps the two items: the asker is granted the wanted one, and the applicant, when a
// player, the one on exhibit.
GuildTradeDecideOfferResponse DecideOffer(Call& call, const GuildTradeDecideOfferPostData& body) {
  const auto circle = Prepare(call);
  const auto offer = call.World().TableOf<GuildTradeOfferModel>().Find(body.guildTradeOfferId);
  Require(offer != nullptr, "no such offer");
  // The trade is reached through the offer, and OpenTrade then checks that it belongs to the
  // asker's circle and is still open. The request names only the offer.
  const auto trade = OpenTrade(call, *circle, offer->guildTradeId);
  Require(IsMine(call, *trade), "not the asker's trade");
  RequireTrade(offer->status == TradeRule::kOfferPending, "the offer is withdrawn");
  // A rejection ends this one offer. The trade stays open, its item stays on exhibit, and the
  // other offers go on waiting.
  if (!body.approval) {
    offer->status = TradeRule::kOfferRejected;
    offer->cancelAt = call.NowText();
    return {};
  }
  // A bot, or an applicant who is not found, has no items moved, so only the asker's side of the
  // swap is carried out. For a trade giving item 5 for item 8, a real applicant loses one 8 and
  // gains one 5, and the asker loses the exhibited 5 and is granted one 8.
  if (Player* applicant = call.FindPlayer(offer->offerPlayerId);
      applicant && !IsBot(call, applicant->Id())) {
    // This has to precede the moves. The applicant may have placed or traded the copy since
    // applying, and the count would otherwise be taken below what is free.
    RequireTrade(FreeRoomItems(*applicant, trade->receiveItemId) >= 1,
                 "the applicant has no free copy of the item any more");
    MoveRoomItem(*applicant, trade->receiveItemId, -1);
    MoveRoomItem(*applicant, trade->giveItemId, 1);
  }
  // The asker's copy already left the room items in ExecTrade, so only the trading count goes down
  // here.
  MoveTradingItem(call.Me(), trade->giveItemId, -1);
  Grant(call, RewardType::ROOMITEM, trade->receiveItemId, 1,
        AppliEnum::ReasonType::GUILD_TRADE_APPROVED);
  // Set before the loop below, which goes through the offers still pending. If this one were
  // pending there too, it would end up rejected.
  offer->status = TradeRule::kOfferApproved;
  trade->status = TradeRule::kDone;
  trade->closeAt = call.NowText();
  // One trade takes one offer. With offers 1, 2 and 3 waiting and 2 approved, 1 and 3 are rejected
  // here, so none is left pending on a finished trade.
  for (const auto& other : PendingOffersTo(call, trade->id)) {
    other->status = TradeRule::kOfferRejected;
    other->cancelAt = call.NowText();
  }
  AddActivity(call, circle->id, CircleRule::kTradeSuccess, offer->offerPlayerId, call.Me().Id(),
              trade->id);
  PostTradeNote(call, circle->id, BoardNote::kTradeMade, *trade, offer.get(), false);
  return {};
}

GuildTradeCancelExecResponse CancelTrade(Call& call, const GuildTradeCancelExecPostData& body) {
  const auto circle = Prepare(call);
  const auto trade = OpenTrade(call, *circle, body.guildTradeId);
  Require(IsMine(call, *trade), "not the asker's trade");
  trade->status = TradeRule::kCancelled;
  trade->cancelAt = call.NowText();
  // The reverse of the two moves in ExecTrade: the copy comes off the exhibit and returns to the
  // owner's room items.
  MoveTradingItem(call.Me(), trade->giveItemId, -1);
  MoveRoomItem(call.Me(), trade->giveItemId, 1);
  for (const auto& offer : PendingOffersTo(call, trade->id)) {
    offer->status = TradeRule::kOfferCancelled;
    offer->cancelAt = call.NowText();
  }
  // Read after the status has changed, so the cancelled trade is no longer in the list that goes
  // back.
  return {.guild_trade = OpenTradesOf(call, *circle)};
}

// The trade page of the board: the posts of the trades with the notes of the circle, a note meant
// for the owner of a trade for nobody else, each trade with its deadline, each note's offer, and
// the asker's own pending offers.
GuildBbsTradesResponse ListBoard(Call& call, const GuildBbsTradesPostData& body) {
  const auto circle = Prepare(call);
  Rows<GuildBbsTradeModel> posts;
  for (const auto& post : call.World().TableOf<GuildBbsTradeModel>().All()) {
    if (post->guildId != circle->id) continue;
    // An empty target means a post for the whole circle. Otherwise the whole text has to equal the
    // asker's id.
    if (!post->targetUserIds.empty() && post->targetUserIds != call.Me().Id()) continue;
    posts.push_back(post);
  }
  // The latest posts come first, and the page is cut from that order. Everything gathered below
  // follows from the posts of that page alone.
  std::ranges::sort(posts, std::greater{}, &GuildBbsTradeModel::postedTime);
  GuildBbsTradesResponse answer;
  answer.guild_bbs_trade = PageOf(posts, body.selectType, body.targetTime);
  std::vector<std::string> ids;
  const auto trades = call.World().TableOf<GuildTradeModel>();
  const auto offers = call.World().TableOf<GuildTradeOfferModel>();
  for (const auto& post : answer.guild_bbs_trade) {
    ids.push_back(post->playerId);
    if (const auto offer = offers.Find(post->guildTradeOfferId);
        offer &&
        std::ranges::find(answer.guild_trade_offer, offer) == answer.guild_trade_offer.end()) {
      answer.guild_trade_offer.push_back(offer);
      ids.push_back(offer->offerPlayerId);
    }
    const auto trade = trades.Find(post->guildTradeId);
    // Several posts of a page can name one trade. Only the first of them adds the trade, its
    // deadline and the asker's pending offers to it, so three posts of one trade still give a
    // single entry in each list. A post whose trade is not found stays on the page without one.
    if (!trade || std::ranges::find(answer.guild_trade, trade) != answer.guild_trade.end())
      continue;
    answer.guild_trade.push_back(trade);
    answer.limit_info.push_back(
        MakeRow(GuildLimitInfoModel{.guildTradeId = trade->id, .limitAt = trade->limitAt}));
    ids.push_back(trade->requestPlayerId);
    for (const auto& offer : PendingOffersTo(call, trade->id)) {
      if (offer->offerPlayerId == call.Me().Id())
        answer.guild_trade_offer_applying.push_back(offer);
    }
  }
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  answer.user_info = UsersOf(call, ids);
  answer.user_room_item_trading = call.Me().TableOf<UserRoomItemTradingModel>().All();
  answer.user_room_page = call.Me().TableOf<UserRoomPageModel>().All();
  return answer;
}

// Ties each endpoint to its handler. Nothing else here refers to the handlers, so a new one needs
// its row in this table.
const Route kRoutes[] = {
    {kGuildBbsTradesEndpoint, ListBoard},          {kGuildTradeListAllEndpoint, ListAll},
    {kGuildTradeListOwnEndpoint, ListOwn},         {kGuildTradeItemListEndpoint, ListItem},
    {kGuildTradeExecEndpoint, ExecTrade},          {kGuildTradeExecOfferEndpoint, ExecOffer},
    {kGuildTradeCancelOfferEndpoint, CancelOffer}, {kGuildTradeDecideOfferEndpoint, DecideOffer},
    {kGuildTradeCancelExecEndpoint, CancelTrade},
};

}  // namespace
}  // namespace ostrel::server
