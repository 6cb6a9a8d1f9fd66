// The circle's trades and donations on the stand-in server: what moves where, the limits, and
// what the sample world's members do in time.
#include "server/rules/circle_trades.h"

#include <algorithm>
#include <chrono>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_endpoints.h"
#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/api/models/item_models.h"
#include "data/api/models/room_models.h"
#include "data/common/appli_enum/circles.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using namespace std::chrono;

// Every test starts as a new member of the sample circle, whose other members have open trades and
// donation requests of their own. The helpers read and write the player's rows directly on the
// server, because the answers carry just a part of them.
class CircleTradeServer : public ServerTest {
 protected:
  void SetUp() override {
    LogIn();
    const auto list = Post(kGuildListEndpoint, {.policyIds = {1, 2, 3, 4, 5}});
    const auto circle = std::ranges::find_if(
        list->guild, [](const auto& c) { return c->name == "星見台の夜ふかし組"; });
    ASSERT_NE(circle, list->guild.end());
    ASSERT_TRUE(Post(kGuildApplyEndpoint, {.guildId = (*circle)->id}));
  }

  // The body type is deduced from the endpoint alone. Without type_identity_t a braced list as the
  // second argument would stop the deduction.
  template <class Body, class Answer>
  int CodeOf(const Endpoint<Body, Answer>& endpoint, std::type_identity_t<Body> body = {}) {
    return Post(endpoint, std::move(body)) ? 0 : apiErrors.back().resultCode;
  }

  // Sets the number of copies instead of adding to it, so a second call with 2 means two copies in
  // all.
  void GiveRoomItem(int itemId, int number) {
    OnServer([&](Call& call) {
      auto& row = call.Me().TableOf<UserRoomItemModel>().Obtain(&UserRoomItemModel::itemId, itemId);
      row.typeId = 1;
      row.number = number;
    });
  }

  // {held, on exhibit} of a room item, as the server keeps them.
  std::pair<int, int> Holding(int itemId) {
    std::pair<int, int> counts;
    OnServer([&](Call& call) {
      if (const auto row =
              call.Me().TableOf<UserRoomItemModel>().FindBy(&UserRoomItemModel::itemId, itemId)) {
        counts.first = row->number;
      }
      if (const auto row = call.Me().TableOf<UserRoomItemTradingModel>().FindBy(
              &UserRoomItemTradingModel::itemId, itemId)) {
        counts.second = row->number;
      }
    });
    return counts;
  }

  // Gives 0 when the player has no row for the item.
  int ItemCount(int itemId) {
    int number = 0;
    OnServer([&](Call& call) {
      if (const auto row =
              call.Me().TableOf<UserItemModel>().FindBy(&UserItemModel::itemId, itemId))
        number = row->number;
    });
    return number;
  }

  // "request" lists the trades the player put up, and "offer" those the player applied to. The
  // answer is used unchecked, so this is for requests that must succeed.
  Rows<GuildTradeModel> MyTrades(const std::string& display) {
    return Post(kGuildTradeListOwnEndpoint, {.display = display})->guild_trade;
  }
};

TEST_F(CircleTradeServer, AnExhibitMovesOneCopyAndTheLimitHoldsAtThree) {
  GiveRoomItem(1001, 4);
  const auto made = Post(kGuildTradeExecEndpoint, {.giveItemId = 1001, .receiveItemId = 1005});
  ASSERT_TRUE(made);
  // The copy moves from the held count to the exhibited one: 4 and 0 become 3 and 1.
  EXPECT_EQ(Holding(1001), std::make_pair(3, 1));
  ASSERT_EQ(made->user_room_item_trading.size(), 1u);
  EXPECT_EQ(made->user_room_item_trading.front()->number, 1);
  EXPECT_TRUE(Post(kGuildTradeExecEndpoint, {.giveItemId = 1001, .receiveItemId = 1004}));
  EXPECT_TRUE(Post(kGuildTradeExecEndpoint, {.giveItemId = 1001, .receiveItemId = 1003}));
  // One copy is still held, so the refusal comes from the limit of three open trades and not from
  // a shortage.
  EXPECT_EQ(CodeOf(kGuildTradeExecEndpoint, {.giveItemId = 1001, .receiveItemId = 1002}), 603021);
  EXPECT_EQ(Holding(1001), std::make_pair(1, 3)) << "a refusal moves nothing";

  // What may not be put up at all.
  EXPECT_EQ(CodeOf(kGuildTradeExecEndpoint, {.giveItemId = 9999, .receiveItemId = 1005}), 100001);
  // The three accepted trades are listed, and neither refusal left one behind.
  EXPECT_EQ(MyTrades("request").size(), 3u);

  // Taking one back returns its copy.
  const auto trade = MyTrades("request").front();
  ASSERT_TRUE(Post(kGuildTradeCancelExecEndpoint, {.guildTradeId = trade->id}));
  EXPECT_EQ(Holding(1001), std::make_pair(2, 2));
  // A trade that was taken back is closed, so cancelling it again is refused and cannot return a
  // second copy.
  EXPECT_EQ(CodeOf(kGuildTradeCancelExecEndpoint, {.guildTradeId = trade->id}), 603041);
}

TEST_F(CircleTradeServer, AMemberAppliesAndAnApprovalSwapsTheItems) {
  GiveRoomItem(1001, 1);
  ASSERT_TRUE(Post(kGuildTradeExecEndpoint, {.giveItemId = 1001, .receiveItemId = 1005}));
  // Nobody has applied yet. The sample members act once time has passed, which the skip below
  // brings about.
  EXPECT_TRUE(Post(kGuildTradeListOwnEndpoint, {.display = "approve"})->guild_trade_offer.empty());
  Time::SkipWallClock(minutes(2));
  const auto pending = Post(kGuildTradeListOwnEndpoint, {.display = "approve"});
  ASSERT_EQ(pending->guild_trade_offer.size(), 1u);
  const auto offer = pending->guild_trade_offer.front();
  EXPECT_EQ(pending->user_info.size(), 2u) << "the player and the applicant";

  const auto decided =
      Post(kGuildTradeDecideOfferEndpoint, {.guildTradeOfferId = offer->id, .approval = true});
  ASSERT_TRUE(decided);
  // The reward names the item received, which lets the client show it.
  ASSERT_EQ(decided->reward.size(), 1u);
  EXPECT_EQ(decided->reward.front()->masterId, 1005);
  // The exhibited copy is handed over, so it leaves both counts; it must not fall back to the held
  // one.
  EXPECT_EQ(Holding(1001), std::make_pair(0, 0));
  EXPECT_EQ(Holding(1005).first, 1);
  EXPECT_TRUE(MyTrades("request").empty());
  // The offer was settled by the approval. A repeated decision is refused, otherwise the items
  // would be swapped twice.
  EXPECT_EQ(
      CodeOf(kGuildTradeDecideOfferEndpoint, {.guildTradeOfferId = offer->id, .approval = true}),
      603041);
}

TEST_F(CircleTradeServer, AnApplicationWaitsForTheOwnerAndCanBeWithdrawn) {
  const auto all = Post(kGuildTradeListAllEndpoint);
  ASSERT_EQ(all->guild_trade.size(), 3u) << "the sample members' trades";
  // The tests need the trade whose owner asks for item 1001, as that is the item they give the
  // player.
  const auto wanted = std::ranges::find_if(
      all->guild_trade, [](const auto& trade) { return trade->receiveItemId == 1001; });
  ASSERT_NE(wanted, all->guild_trade.end());
  const std::string tradeId = (*wanted)->id;
  // The player has no copy of 1001 yet, so there is nothing to offer.
  EXPECT_EQ(CodeOf(kGuildTradeExecOfferEndpoint, {.guildTradeId = tradeId}), 603000)
      << "without the wanted item";
  GiveRoomItem(1001, 1);
  const auto applied = Post(kGuildTradeExecOfferEndpoint, {.guildTradeId = tradeId});
  ASSERT_TRUE(applied);
  ASSERT_EQ(applied->guild_trade_offer.size(), 1u);
  EXPECT_EQ(MyTrades("offer").size(), 1u);
  // The list of all trades also carries the player's own application.
  EXPECT_EQ(Post(kGuildTradeListAllEndpoint)->guild_trade_offer.size(), 1u);

  ASSERT_TRUE(Post(kGuildTradeCancelOfferEndpoint,
                   {.guildTradeOfferId = applied->guild_trade_offer.front()->id}));
  EXPECT_TRUE(MyTrades("offer").empty());

  // Applied again, the owner takes it ten minutes later.
  ASSERT_TRUE(Post(kGuildTradeExecOfferEndpoint, {.guildTradeId = tradeId}));
  Time::SkipWallClock(minutes(11));
  EXPECT_TRUE(MyTrades("offer").empty());
  // The swap on the owner's side: the player's only copy of 1001 is gone, and one copy of the item
  // the owner offered has arrived.
  EXPECT_EQ(Holding(1001).first, 0);
  EXPECT_EQ(Holding((*wanted)->giveItemId).first, 1);
}

// A copy that stands in a room is not free to trade: it can be neither put up nor handed over,
// and a member who decides later finds the application wanting once its copy has been placed.
TEST_F(CircleTradeServer, CopiesPlacedInARoomAreNotTraded) {
  // Writes the layout of room page 0 as stored, replacing what was there. That is why the later
  // call lists both copies instead of just the added one.
  const auto place = [&](std::string formations) {
    OnServer([&](Call& call) {
      auto& page = call.Me().TableOf<UserRoomPageModel>().Obtain(&UserRoomPageModel::pageIndex, 0);
      page.playerId = call.Me().Id();
      page.formations = formations;
    });
  };
  const std::string oneCopy = R"({"roomItems":[{"posX":0,"posY":0,"roomItemId":1001}]})";
  GiveRoomItem(1001, 1);
  place(oneCopy);
  // The player holds one copy and it is placed, so none is free, although the held count still
  // says 1.
  EXPECT_EQ(CodeOf(kGuildTradeExecEndpoint, {.giveItemId = 1001, .receiveItemId = 1005}), 603000);
  EXPECT_EQ(Holding(1001), std::make_pair(1, 0)) << "the placed copy stays where it is";

  const auto all = Post(kGuildTradeListAllEndpoint);
  const auto wanted = std::ranges::find_if(
      all->guild_trade, [](const auto& trade) { return trade->receiveItemId == 1001; });
  ASSERT_NE(wanted, all->guild_trade.end());
  const std::string tradeId = (*wanted)->id;
  // Applying to another's trade follows the same rule as putting one up.
  EXPECT_EQ(CodeOf(kGuildTradeExecOfferEndpoint, {.guildTradeId = tradeId}), 603000);

  // A second copy is free; once it is placed as well, the owner turns the application down.
  GiveRoomItem(1001, 2);
  ASSERT_TRUE(Post(kGuildTradeExecOfferEndpoint, {.guildTradeId = tradeId}));
  place(R"({"roomItems":[{"posX":0,"posY":0,"roomItemId":1001},)"
        R"({"posX":1,"posY":0,"roomItemId":1001}]})");
  Time::SkipWallClock(minutes(11));
  // Two copies are held and two are placed when the owner decides, so none is free. Nothing moves
  // in either direction, and the application is closed instead of left waiting.
  EXPECT_EQ(Holding(1001).first, 2);
  EXPECT_EQ(Holding((*wanted)->giveItemId).first, 0);
  EXPECT_TRUE(MyTrades("offer").empty());
}

TEST_F(CircleTradeServer, GiftsAreCountedByTheDayAndRequestsWaitAnHour) {
  const auto limit = Post(kGuildDonationCheckLimitEndpoint);
  // Ten gifts a day. An empty release_at means that the player may ask for something now.
  EXPECT_EQ(limit->remain_offer_count, 10);
  EXPECT_TRUE(limit->release_at.empty());
  const auto list = Post(kGuildDonationListEndpoint, {.display = "all"});
  ASSERT_EQ(list->guild_donation.size(), 2u) << "the sample members' requests";
  const auto request = list->guild_donation.front();
  const int before = ItemCount(request->itemId);
  // Without this stock the gift below would be refused for want of the item.
  ASSERT_GE(before, 1) << "the new player's lesson set";

  const auto gift = Post(kGuildDonationExecOfferEndpoint, {.guildDonationId = request->id});
  ASSERT_TRUE(gift);
  // One gift lowers the day's remainder from 10 to 9, takes one item and brings a reward.
  EXPECT_EQ(gift->remain_offer_count, 9);
  EXPECT_EQ(ItemCount(request->itemId), before - 1);
  EXPECT_FALSE(gift->reward.empty());
  EXPECT_EQ(CodeOf(kGuildDonationExecOfferEndpoint, {.guildDonationId = request->id}), 603041)
      << "a request is filled by one gift";
  EXPECT_EQ(Post(kGuildDonationListEndpoint, {.display = "all"})->guild_donation.size(), 1u);

  // With no gifts left, the next one is refused and takes nothing.
  const auto other = Post(kGuildDonationListEndpoint, {.display = "all"})->guild_donation.front();
  // One open request is left, too few to use up ten gifts, so the count is written directly. The
  // day has to be set with it, as the count belongs to that game day.
  OnServer([](Call& call) {
    auto& standing = call.Me().TableOf<DonationStanding>().Single();
    standing.giftDay = GameDay(call.Now());
    standing.giftCount = 10;
  });
  EXPECT_EQ(Post(kGuildDonationCheckLimitEndpoint)->remain_offer_count, 0);
  const int held = ItemCount(other->itemId);
  // The item is in stock and the request is open, so this code stands for the daily limit.
  EXPECT_EQ(CodeOf(kGuildDonationExecOfferEndpoint, {.guildDonationId = other->id}), 603031);
  EXPECT_EQ(ItemCount(other->itemId), held);
  // A full day later it is another game day, whatever the hour at which the test runs.
  Time::SkipWallClock(hours(24));
  EXPECT_EQ(Post(kGuildDonationCheckLimitEndpoint)->remain_offer_count, 10) << "a new day";

  const auto asked = Post(kGuildDonationExecEndpoint, {.itemId = 140003011});
  ASSERT_TRUE(asked);
  // Asking starts the wait, and the answer says when it ends.
  EXPECT_FALSE(asked->release_at.empty());
  EXPECT_EQ(CodeOf(kGuildDonationExecEndpoint, {.itemId = 140003011}), 603000);
  // The wait is still running here, yet the code differs from the one above: whether the item may
  // be asked for is decided first.
  EXPECT_EQ(CodeOf(kGuildDonationExecEndpoint, {.itemId = 140005101}), 100001)
      << "an item that cannot be asked for";
  // One minute past the hour, the same request is accepted again.
  Time::SkipWallClock(minutes(61));
  EXPECT_EQ(CodeOf(kGuildDonationExecEndpoint, {.itemId = 140003011}), 0);
}

// What the member list shows as a member's contribution: each gift, and the first post of each
// game day, raise it and the circle's experience alike.
TEST_F(CircleTradeServer, GiftsAndTheDaysFirstPostRaiseTheMembersContribution) {
  const std::string me = ServerUser().playerId;
  // Reads both figures through requests, as the client would see them: the player's own from the
  // member list, the circle's from its details. The circle's id can be taken from any member in
  // the list, so the first will do.
  const auto mine = [&] {
    std::pair<int, int> contributionAndCircleExp;
    const auto members = Post(kGuildMemberListEndpoint);
    for (const auto& member : members->guild_user) {
      if (member->playerId == me) contributionAndCircleExp.first = member->exp;
    }
    const auto circle = Post(kGuildDetailEndpoint, {.guildId = members->guild_user[0]->guildId});
    contributionAndCircleExp.second = circle->guild.front()->exp;
    return contributionAndCircleExp;
  };
  // The circle has its own experience before the player joins, so later values are compared with
  // this one.
  const auto [joined, circleAtJoin] = mine();
  EXPECT_EQ(joined, 0);

  const auto request = Post(kGuildDonationListEndpoint, {.display = "all"})->guild_donation.front();
  ASSERT_TRUE(Post(kGuildDonationExecOfferEndpoint, {.guildDonationId = request->id}));
  // A gift is worth 30 to the member and to the circle.
  EXPECT_EQ(mine(), std::pair(30, circleAtJoin + 30));

  const struct {
    int bbsType;
    const char* message;
  } posts[] = {{1, "よろしくお願いします"}, {2, "1"}, {1, "がんばります"}};
  // Three posts, one of them a stamp, add 10 once: 30 becomes 40, not 60.
  for (const auto& post : posts) {
    ASSERT_TRUE(Post(kGuildBbsTalkEndpoint, {.bbsType = post.bbsType, .message = post.message}));
  }
  EXPECT_EQ(mine(), std::pair(40, circleAtJoin + 40)) << "only the day's first post counts";
  EXPECT_EQ(CodeOf(kGuildBbsTalkEndpoint, {.bbsType = 1, .message = ""}), 603000);
  // On the next game day the first post counts again, from 40 to 50.
  Time::SkipWallClock(hours(24));
  ASSERT_TRUE(Post(kGuildBbsTalkEndpoint, {.bbsType = 1, .message = "おはようございます"}));
  EXPECT_EQ(mine(), std::pair(50, circleAtJoin + 50)) << "a new day";
}

// The board's trade and donation pages: each trade and request is its member's post, sent with
// what the client joins to it, newest first; the circle's note of an offer is for the owner of the
// trade alone, and a gift notes the request filled.
TEST_F(CircleTradeServer, TheBoardPostsTradesAndRequestsWithTheNotesOfWhatBecameOfThem) {
  using Select = AppliEnum::GuildBbsSelectType;
  // Gives the whole answer and not just the posts, because the rows joined to them are checked as
  // well.
  const auto page = [&](Select select, std::int64_t targetTime) {
    return Post(kGuildBbsTradesEndpoint,
                {.targetTime = targetTime, .selectType = static_cast<int>(select)});
  };
  const auto first = page(Select::LATEST, 0);
  ASSERT_EQ(first->guild_bbs_trade.size(), 3u) << "the sample members' trades";
  EXPECT_TRUE(std::ranges::is_sorted(first->guild_bbs_trade, std::greater{},
                                     &GuildBbsTradeModel::postedTime));
  for (const auto& post : first->guild_bbs_trade) {
    EXPECT_EQ(post->bbsType, 5);
    // Each post refers to its trade by id, so that trade and its limits must come in the same
    // answer, exactly once each.
    EXPECT_EQ(std::ranges::count(first->guild_trade, post->guildTradeId, &GuildTradeModel::id), 1);
    EXPECT_EQ(std::ranges::count(first->limit_info, post->guildTradeId,
                                 &GuildLimitInfoModel::guildTradeId),
              1);
  }
  // The first page already held every trade post, so nothing is older than its last one.
  EXPECT_TRUE(
      page(Select::OLD_RANGE, first->guild_bbs_trade.back()->postedTime)->guild_bbs_trade.empty());
  // This time stays the bound for the checks below, so they see just what was added after the
  // first page.
  const std::int64_t newest = first->guild_bbs_trade.front()->postedTime;

  // An offer: its answer carries the trade's post, and the next page the player's own offer.
  GiveRoomItem(1001, 1);
  const auto wanted = std::ranges::find(first->guild_trade, 1001, &GuildTradeModel::receiveItemId);
  ASSERT_NE(wanted, first->guild_trade.end());
  const auto offered = Post(kGuildTradeExecOfferEndpoint, {.guildTradeId = (*wanted)->id});
  ASSERT_TRUE(offered);
  ASSERT_EQ(offered->guild_bbs_trade.size(), 1u);
  EXPECT_EQ(offered->guild_bbs_trade.front()->guildTradeId, (*wanted)->id);
  // The offer does create a note, but for the trade's owner. The player who made the offer must
  // not get it.
  const auto later = page(Select::LATEST_RANGE, newest);
  EXPECT_TRUE(later->guild_bbs_trade.empty()) << "the note of the offer is the owner's";
  // The player's own application comes in a list apart from the offers made to the player.
  ASSERT_EQ(page(Select::LATEST, 0)->guild_trade_offer_applying.size(), 1u);

  // The player's own trade, and a member's offer for it a minute later, told to the player.
  GiveRoomItem(1004, 1);
  ASSERT_TRUE(Post(kGuildTradeExecEndpoint, {.giveItemId = 1004, .receiveItemId = 1002}));
  Time::SkipWallClock(minutes(2));
  const auto mine = page(Select::LATEST_RANGE, newest);
  // Newest first: the member's offer is told in front, and the player's own trade is behind it.
  ASSERT_EQ(mine->guild_bbs_trade.size(), 2u);
  EXPECT_EQ(mine->guild_bbs_trade.front()->descMessageId, 601);
  // The note points to the offer by id, and that offer must be in the answer for the client to
  // show it.
  EXPECT_EQ(
      std::ranges::count(mine->guild_trade_offer, mine->guild_bbs_trade.front()->guildTradeOfferId,
                         &GuildTradeOfferModel::id),
      1);
  EXPECT_EQ(mine->guild_bbs_trade.back()->bbsType, 5);
  EXPECT_GT(mine->guild_bbs_trade.back()->postedTime, newest);

  // The requests; a gift notes the request filled, which the page still sends, closed.
  const auto requests = Post(kGuildBbsDonationsEndpoint, {.selectType = 1});
  ASSERT_EQ(requests->guild_bbs_donation.size(), 2u) << "the sample members' requests";
  EXPECT_EQ(requests->guild_donation.size(), 2u);
  // The newest request is taken so that its time can serve as the bound below: whatever is newer
  // came from the gift.
  const auto asked = requests->guild_bbs_donation.front();
  EXPECT_EQ(asked->bbsType, 4);
  ASSERT_TRUE(Post(kGuildDonationExecOfferEndpoint, {.guildDonationId = asked->guildDonationId}));
  const auto filled =
      Post(kGuildBbsDonationsEndpoint, {.targetTime = asked->postedTime, .selectType = 2});
  ASSERT_EQ(filled->guild_bbs_donation.size(), 1u);
  EXPECT_EQ(filled->guild_bbs_donation.front()->descMessageId, 402);
  ASSERT_EQ(filled->guild_donation.size(), 1u);
  // Status 1 is that of an open request. The filled one is still sent, since the note refers to
  // it.
  EXPECT_NE(filled->guild_donation.front()->status, 1);
}

}  // namespace
}  // namespace ostrel::server
