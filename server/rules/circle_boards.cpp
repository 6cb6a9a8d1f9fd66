/*
 * Writes the server's posts to the trade and donation tables of the world. Each function takes its
 * row from AddPost, which fills in circle, author and a rising time, and then sets the type, the
 * text and the ids that the post refers to. Posts made at a given `at` may be backdated; notes
 * take the call's present time.
 */
#include "server/rules/circle_boards.h"

#include <algorithm>
#include <chrono>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/circles.h"
#include "server/api/call.h"

namespace ostrel::server {
namespace {

using BbsType = AppliEnum::GuildBbsType;
// The bbsType of a note of the circle.
constexpr int kNote = 1;

std::int64_t MillisOf(DateTime time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// Every post's time is later than the last one's of its page, whatever the clock says.
template <class Post>
Post& AddPost(Call& call, const std::string& guildId, const std::string& playerId, DateTime at) {
  std::int64_t last = 0;
  // The scan covers the posts of this type from all circles, so the times are unique across the
  // whole table.
  for (const auto& post : call.World().TableOf<Post>().All()) {
    last = std::max(last, post->postedTime);
  }
  auto& post = call.World().TableOf<Post>().Add();
  post.guildId = guildId;
  post.playerId = playerId;
  // With a last time of 5000, a post at 4000 gets 5001 and one at 9000 keeps 9000. The text in
  // `postedAt` still shows `at` itself.
  post.postedTime = std::max(MillisOf(at), last + 1);
  post.postedAt = AppliDateTimeUtil::DateTimeTostring(at);
  return post;
}

}  // namespace

void PostTrade(Call& call, const std::string& guildId, const GuildTradeModel& trade, DateTime at) {
  auto& post = AddPost<GuildBbsTradeModel>(call, guildId, trade.requestPlayerId, at);
  post.bbsType = static_cast<int>(BbsType::TRADE);
  post.descMessageId = BoardNote::kTradePutUp;
  post.guildTradeId = trade.id;
}

void PostTradeNote(Call& call, const std::string& guildId, int messageId,
                   const GuildTradeModel& trade, const GuildTradeOfferModel* offer,
                   bool ownerOnly) {
  // The note appears under the applicant's name when there is an offer, otherwise under the
  // owner's. `targetUserIds` names the owner in either case.
  auto& post = AddPost<GuildBbsTradeModel>(
      call, guildId, offer ? offer->offerPlayerId : trade.requestPlayerId, call.Now());
  post.bbsType = kNote;
  post.descMessageId = messageId;
  post.guildTradeId = trade.id;
  if (offer) post.guildTradeOfferId = offer->id;
  if (ownerOnly) post.targetUserIds = trade.requestPlayerId;
}

void PostDonation(Call& call, const GuildDonationModel& donation, DateTime at) {
  auto& post = AddPost<GuildBbsDonationModel>(call, donation.guildId, donation.requestPlayerId, at);
  post.bbsType = static_cast<int>(BbsType::DONATION);
  post.descMessageId = BoardNote::kDonationAsked;
  post.guildDonationId = donation.id;
}

void PostDonationNote(Call& call, int messageId, const GuildDonationModel& donation) {
  auto& post =
      AddPost<GuildBbsDonationModel>(call, donation.guildId, donation.requestPlayerId, call.Now());
  post.bbsType = kNote;
  post.descMessageId = messageId;
  post.guildDonationId = donation.id;
}

}  // namespace ostrel::server
