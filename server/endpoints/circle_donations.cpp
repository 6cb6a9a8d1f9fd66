// The circle's donations: a member asks for an item, and the others give it from their own stock,
// each gift costing one of the giver's gifts of the day and bringing the circle experience.
//
// The sample world's members keep two requests open in each circle, and answer the player's own
// request ten minutes after it was made. Every request is posted on the circle's board, with the
// circle's note of its end.
#include <algorithm>
#include <chrono>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_trade_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/item_tables.h"
#include "server/api/route.h"
#include "server/rules/circle_boards.h"
#include "server/rules/circle_trades.h"
#include "server/rules/circles.h"
#include "server/rules/costs.h"
#include "server/rules/game_day.h"
#include "server/rules/holdings.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using Code = AppliEnum::RequestErrorType;

using CircleRule::kRefused;
// Ask makes a request open, and Settle or Gift closes it. Both act only on open requests and
// nothing here opens one again, so a request is closed once.
constexpr int kOpen = 1;
constexpr int kFilled = 2;
constexpr int kExpired = 3;
constexpr auto kRequestLife = std::chrono::hours(24);
// After a request, the player may make no other for this long.
constexpr auto kRequestWait = std::chrono::hours(1);
// Measured from requestAt, and applied only when Settle next runs for the circle, so the gift can
// come later than this but not sooner.
constexpr auto kBotGiftDelay = std::chrono::minutes(10);
// What each gift brings the circle, and the giver.
constexpr int kGiftExp = 30;
constexpr char kGiftReward[] = "4-140001001-500|4-140001002-20";

// What the sample members ask for, by the order in which they stand in the circle.
constexpr struct {
  int itemId;
  // How long ago the request is said to have been made when the circle is seeded. It shortens the
  // time left: of 24 hours, a request aged 3 hours has 21 left and one aged 9 hours has 15.
  std::chrono::hours age;
} kBotRequests[] = {{140003012, std::chrono::hours(3)}, {140003031, std::chrono::hours(9)}};

// One row for the whole world, listing the circles that were given their sample requests. Settle
// adds an id once and does not take it out, so a circle is seeded a single time.
struct DonationWorld : BaseModel {
  std::vector<std::string> seededGuildIds;
  OSTREL_DERIVED_FIELDS(DonationWorld, BaseModel, seededGuildIds)
};

int DailyGifts() {
  return ConstantMasterAccessor::GetIntValue(ConstantId::kGuildDonationLimit);
}

// Works out the gifts left without writing anything. A count from another day is ignored here and
// reset by Gift when the next gift is made. With a limit of 5 and 2 given today it returns 3; if
// those 2 were given yesterday it returns 5. The floor of 0 covers a limit that is lower than the
// count.
int RemainingGifts(Call& call) {
  DonationStanding& standing = call.Me().TableOf<DonationStanding>().Single();
  const int today = GameDay(call.Now());
  if (standing.giftDay != today) return DailyGifts();
  return std::max(0, DailyGifts() - standing.giftCount);
}

// Only adds the row. The callers check the item and the waiting time, and put the request on the
// board. The time is a parameter so that Settle can make requests that lie in the past, with a
// deadline counted from then.
GuildDonationModel& Ask(Call& call, const GuildModel& circle, const std::string& playerId,
                        int itemId, DateTime at) {
  auto& donation = call.World().TableOf<GuildDonationModel>().Add();
  donation.guildId = circle.id;
  donation.requestPlayerId = playerId;
  donation.itemId = itemId;
  donation.status = kOpen;
  donation.requestAt = AppliDateTimeUtil::DateTimeTostring(at);
  donation.limitAt = AppliDateTimeUtil::DateTimeTostring(at + kRequestLife);
  return donation;
}

// How many of an item one request asks for, which is also what one gift costs. Zero stands for
// both an unknown item and one with no donation number, and Request refuses both.
int AskedNumber(int itemId) {
  const auto item = Master::item.Find(itemId);
  return item ? item->donationNumber : 0;
}

// Hands the requester what was asked for, when the requester is a player.
void Deliver(Call& call, const GuildDonationModel& donation) {
  // Gift also comes through here for requests of the sample members. For those nothing is handed
  // out: the giver still pays, and no stock grows.
  Player* requester = call.FindPlayer(donation.requestPlayerId);
  if (!requester || IsBot(call, requester->Id())) return;
  ItemOf(*requester, donation.itemId).number += AskedNumber(donation.itemId);
}

// Brings a circle's requests up to date when someone calls, as no timer does it here. It seeds the
// sample requests on the first call, then expires or fills what is due. Running it again at the
// same moment changes nothing, since closed requests are skipped.
void Settle(Call& call, const GuildModel& circle) {
  auto& world = call.World().TableOf<DonationWorld>().Single();
  if (std::ranges::find(world.seededGuildIds, circle.id) == world.seededGuildIds.end()) {
    world.seededGuildIds.push_back(circle.id);
    std::size_t next = 0;
    std::vector<GuildDonationModel*> asked;
    for (const auto& member : MembersOf(call, circle.id)) {
      // Each sample request goes to a different sample member, so a circle with only one of them
      // gets one request, and a circle with none gets none.
      if (next == std::size(kBotRequests)) break;
      if (!IsBot(call, member->playerId)) continue;
      const auto& sample = kBotRequests[next++];
      // The pointers are kept while further rows are added, so this relies on rows staying in
      // place as the table grows.
      asked.push_back(&Ask(call, circle, member->playerId, sample.itemId, call.Now() - sample.age));
    }
    // On the board in the order in which they were made.
    std::ranges::sort(asked, {}, &GuildDonationModel::requestAt);
    // Seeding makes the request aged 3 hours first and the one aged 9 hours second; after sorting,
    // the older one is posted first. Each is posted with its own request time rather than the
    // present.
    for (const GuildDonationModel* donation : asked) {
      PostDonation(call, *donation, AppliDateTimeUtil::StringToDateTime(donation->requestAt));
    }
  }
  for (const auto& donation : call.World().TableOf<GuildDonationModel>().All()) {
    if (donation->guildId != circle.id || donation->status != kOpen) continue;
    // The deadline is tested before the sample gift. A player's request made at 12:00 and next
    // looked at 12:30 is filled; if nobody in the circle calls until after 12:00 the next day, it
    // expires and nothing is delivered.
    if (AppliDateTimeUtil::IsOver(donation->limitAt, call.Now())) {
      donation->status = kExpired;
      // This is the moment at which the expiry was noticed, which may be later than limitAt.
      donation->closeAt = call.NowText();
      PostDonationNote(call, BoardNote::kDonationExpired, *donation);
      continue;
    }
    // Requests of sample members are not filled here; they stay open until a player gives or the
    // deadline passes.
    if (IsBot(call, donation->requestPlayerId)) continue;
    const auto madeAt = AppliDateTimeUtil::StringToDateTime(donation->requestAt);
    if (call.Now() - madeAt < kBotGiftDelay) continue;
    // A fellow member gives what the player asked for.
    Deliver(call, *donation);
    donation->status = kFilled;
    donation->closeAt = call.NowText();
    PostDonationNote(call, BoardNote::kDonationFilled, *donation);
  }
}

// Every handler here starts with this. Circles must be ensured before the membership is read, and
// the requests are settled before any handler looks at them, so none works on a request that is
// already overdue.
Row<GuildModel> Prepare(Call& call) {
  EnsureCircles(call);
  const auto circle = CircleOf(call, RequireMembership(call).guildId);
  Require(circle != nullptr, "no such circle");
  Settle(call, *circle);
  return circle;
}

Rows<GuildDonationModel> OpenRequestsOf(Call& call, const GuildModel& circle) {
  Rows<GuildDonationModel> donations;
  for (const auto& donation : call.World().TableOf<GuildDonationModel>().All()) {
    if (donation->guildId == circle.id && donation->status == kOpen) donations.push_back(donation);
  }
  // Newest first, compared by the stored time text. Requests with equal times keep their order
  // from the table.
  std::ranges::stable_sort(donations, std::greater{}, &GuildDonationModel::requestAt);
  return donations;
}

// "all" lists every open request of the circle, "own" the asker's.
GuildDonationListResponse List(Call& call, const GuildDonationListPostData& body) {
  const auto circle = Prepare(call);
  Require(body.display == "all" || body.display == "own", "no such display");
  GuildDonationListResponse answer;
  std::vector<std::string> ids;
  for (const auto& donation : OpenRequestsOf(call, *circle)) {
    if (body.display == "own" && donation->requestPlayerId != call.Me().Id()) continue;
    answer.guild_donation.push_back(donation);
    // Each request has its own deadline entry, tied to it by id.
    answer.limit_info.push_back(MakeRow(
        GuildLimitInfoModel{.guildDonationId = donation->id, .limitAt = donation->limitAt}));
    ids.push_back(donation->requestPlayerId);
  }
  // Sorting comes first because unique drops only neighbouring repeats. A player with several
  // requests is then looked up once.
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  answer.user_info = UsersOf(call, ids);
  return answer;
}

GuildDonationCheckLimitResponse CheckLimit(Call& call, const GuildDonationCheckLimitPostData&) {
  // Called for its effects alone; the circle it returns is not needed.
  Prepare(call);
  return {.release_at = call.Me().TableOf<DonationStanding>().Single().releaseAt,
          .remain_offer_count = RemainingGifts(call)};
}

GuildDonationExecResponse Request(Call& call, const GuildDonationExecPostData& body) {
  const auto circle = Prepare(call);
  // An item with a donation number of 0 would make a request that a gift fills with nothing.
  Require(AskedNumber(body.itemId) > 0, "this item cannot be asked for");
  DonationStanding& standing = call.Me().TableOf<DonationStanding>().Single();
  // An empty releaseAt means that the player has not asked yet. After a request at 12:00 it holds
  // 13:00, so another at 12:40 is refused, whether or not the first was filled in the meantime.
  if (!standing.releaseAt.empty() && !AppliDateTimeUtil::IsOver(standing.releaseAt, call.Now())) {
    throw Refusal(kRefused, "asked for an item not long ago");
  }
  PostDonation(call, Ask(call, *circle, call.Me().Id(), body.itemId, call.Now()), call.Now());
  standing.releaseAt = AppliDateTimeUtil::DateTimeTostring(call.Now() + kRequestWait);
  return {.release_at = standing.releaseAt};
}

// A gift fills the request at once: a request asks for as many as one gift gives.
GuildDonationExecOfferResponse Gift(Call& call, const GuildDonationExecOfferPostData& body) {
  // All the refusals below come before the first change, so stock, counts and the request are
  // touched only once the gift is known to be allowed.
  const auto circle = Prepare(call);
  const auto donation = call.World().TableOf<GuildDonationModel>().Find(body.guildDonationId);
  Require(donation && donation->guildId == circle->id, "no such request");
  // Prepare may have closed the request a moment ago, by its deadline or by a sample gift, so one
  // that the client still shows as open can end here.
  if (donation->status != kOpen) {
    throw Refusal(static_cast<int>(Code::GUILD_TRADE_CANCEL_SUCCESS), "the request is closed");
  }
  Require(donation->requestPlayerId != call.Me().Id(), "a gift to oneself");
  if (RemainingGifts(call) < 1) {
    throw Refusal(static_cast<int>(Code::GUILD_DONATION_LIMIT), "no gifts left today");
  }
  // Deliver looks up the same number, so the giver pays exactly what the requester receives.
  const int number = AskedNumber(donation->itemId);
  if (ItemOf(call.Me(), donation->itemId).number < number) {
    throw Refusal(kRefused, "not enough of the item");
  }
  Take(call, RewardType::ITEM, donation->itemId, number);
  DonationStanding& standing = call.Me().TableOf<DonationStanding>().Single();
  const int today = GameDay(call.Now());
  // The first gift of a new game day starts the count again: 3 gifts yesterday become 0 here and 1
  // below. Without this, RemainingGifts would keep returning the full limit, as it ignores a count
  // from another day.
  if (standing.giftDay != today) {
    standing.giftDay = today;
    standing.giftCount = 0;
  }
  standing.giftCount += 1;
  Deliver(call, *donation);
  donation->status = kFilled;
  donation->closeAt = call.NowText();
  PostDonationNote(call, BoardNote::kDonationFilled, *donation);
  auto& offer = call.World().TableOf<GuildDonationOfferModel>().Add();
  offer.guildId = circle->id;
  offer.guildDonationId = donation->id;
  offer.offerAt = call.NowText();
  // Read before Contribute, which works on this same circle row; the comparison in the response
  // depends on the earlier value.
  const int levelBefore = circle->levelId;
  Contribute(call, *circle, RequireMembership(call), kGiftExp);
  GrantAll(call, kGiftReward, AppliEnum::ReasonType::GUILD_DONATION_REWARD);
  return {.remain_offer_count = RemainingGifts(call),
          .guild_donation_offer = {call.World().TableOf<GuildDonationOfferModel>().Find(offer.id)},
          .guild = {circle},
          .is_rank_up = circle->levelId != levelBefore};
}

// The donation page of the board: the requests with the notes of the circle, each request joined
// with its deadline, open or not.
GuildBbsDonationsResponse ListBoard(Call& call, const GuildBbsDonationsPostData& body) {
  const auto circle = Prepare(call);
  Rows<GuildBbsDonationModel> posts;
  for (const auto& post : call.World().TableOf<GuildBbsDonationModel>().All()) {
    if (post->guildId == circle->id) posts.push_back(post);
  }
  std::ranges::sort(posts, std::greater{}, &GuildBbsDonationModel::postedTime);
  GuildBbsDonationsResponse answer;
  // The page is cut first, so only the requests that its posts refer to are joined below.
  answer.guild_bbs_donation = PageOf(posts, body.selectType, body.targetTime);
  std::vector<std::string> ids;
  const auto donations = call.World().TableOf<GuildDonationModel>();
  for (const auto& post : answer.guild_bbs_donation) {
    // The poster is added before the skip below, so a post whose request is missing or already
    // joined still has its user in the answer.
    ids.push_back(post->playerId);
    const auto donation = donations.Find(post->guildDonationId);
    // A request and the note of its end are separate posts that point to the same request. With
    // both on one page, the request and its deadline are sent once.
    if (!donation ||
        std::ranges::find(answer.guild_donation, donation) != answer.guild_donation.end()) {
      continue;
    }
    answer.guild_donation.push_back(donation);
    answer.limit_info.push_back(MakeRow(
        GuildLimitInfoModel{.guildDonationId = donation->id, .limitAt = donation->limitAt}));
    ids.push_back(donation->requestPlayerId);
  }
  std::ranges::sort(ids);
  ids.erase(std::ranges::unique(ids).begin(), ids.end());
  answer.user_info = UsersOf(call, ids);
  return answer;
}

const Route kRoutes[] = {
    {kGuildBbsDonationsEndpoint, ListBoard},        {kGuildDonationListEndpoint, List},
    {kGuildDonationCheckLimitEndpoint, CheckLimit}, {kGuildDonationExecEndpoint, Request},
    {kGuildDonationExecOfferEndpoint, Gift},
};

}  // namespace
}  // namespace ostrel::server
