/*
 * Joins separate lists of posts, trades, offers, donations, deadlines and users by looking up ids
 * and storing the rows found in the link fields. The functions for posts first link the trade,
 * offer or donation and then pass that single row on to the function that fills in its own links.
 * A user is therefore reachable from a post and also from what the post refers to. The last
 * function stands apart and asks the room stores whether an item can be spared.
 */
#include "data/rules/guild_lists.h"

#include <algorithm>

#include "data/stores/room_stores.h"

namespace ostrel::GuildUtil {
namespace {

// A linear search that returns the first row whose `field` equals `id`, or null. `field` is a
// pointer to member, which lets one search serve all the id fields used here.
template <class Model, class Field>
Row<Model> Find(const Rows<Model>& rows, Field field, const std::string& id) {
  const auto found = std::ranges::find(rows, id, field);
  return found == rows.end() ? nullptr : *found;
}

Row<UserModel> FindUser(const Rows<UserModel>& users, const std::string& playerId) {
  return Find(users, &UserModel::playerId, playerId);
}

// For a trade or a donation request; `limitKey` is the field by which a deadline names one.
template <class Request>
void LinkRequest(Request& request, std::string GuildLimitInfoModel::* limitKey,
                 const Rows<GuildLimitInfoModel>& limitInfos, const Rows<UserModel>& users) {
  // Deadlines for trades and donations share one list, so the key field decides which kind is
  // matched. Without a deadline limitAt becomes empty, which also clears an earlier value.
  const auto limit = Find(limitInfos, limitKey, request.id);
  request.limitAt = limit ? limit->limitAt : "";
  request.userInfo = FindUser(users, request.requestPlayerId);
}

}  // namespace

void CombineGuildRegistrationsInfo(const Rows<GuildUserRegistrationModel>& registrations,
                                   const Rows<UserModel>& users) {
  for (const auto& row : registrations) row->userInfo = FindUser(users, row->playerId);
}

void CombineGuildBbsInfo(const Rows<GuildBbsModel>& guildBbs, const Rows<UserModel>& users) {
  for (const auto& post : guildBbs) post->userInfo = FindUser(users, post->playerId);
}

void CombineGuildBbsTradeInfo(const Rows<GuildBbsTradeModel>& guildBbsTrades,
                              const Rows<GuildTradeModel>& guildTrades,
                              const Rows<GuildTradeOfferModel>& guildTradeOffers,
                              const Rows<GuildTradeOfferModel>& guildTradeOffersApplying,
                              const Rows<GuildLimitInfoModel>& limitInfos,
                              const Rows<UserModel>& users) {
  for (const auto& post : guildBbsTrades) {
    post->userInfo = FindUser(users, post->playerId);
    if (!post->guildTradeId.empty()) {
      // The offers passed on are the applying ones, matched by trade. The plain guildTradeOffers
      // serve only the lookup by offer id below.
      CombineGuildBbsTradeDiff({post}, guildTrades, guildTradeOffersApplying);
      // LinkRequest dereferences the row, so a trade that isn't in the list must be skipped here.
      if (post->tradeInfo) CombineGuildTradeInfo({post->tradeInfo}, limitInfos, users);
    }
    // Independent of the trade above: a post may name a trade, an offer, both or neither.
    if (!post->guildTradeOfferId.empty()) {
      post->tradeOffer = Find(guildTradeOffers, &BaseModel::id, post->guildTradeOfferId);
      if (post->tradeOffer) CombineGuildTradeOfferInfo({post->tradeOffer}, users);
    }
  }
}

void CombineGuildBbsTradeDiff(const Rows<GuildBbsTradeModel>& guildBbsTrades,
                              const Rows<GuildTradeModel>& guildTrades,
                              const Rows<GuildTradeOfferModel>& guildTradeOffers) {
  for (const auto& post : guildBbsTrades) {
    // Both links are overwritten even when nothing is found, so the lists must hold the trades and
    // offers of each post passed in, or its old links are lost. Authors, deadlines and tradeOffer
    // are left as they were.
    post->tradeInfo = Find(guildTrades, &BaseModel::id, post->guildTradeId);
    post->tradeOfferApplying =
        Find(guildTradeOffers, &GuildTradeOfferModel::guildTradeId, post->guildTradeId);
  }
}

void CombineGuildTradeInfo(const Rows<GuildTradeModel>& guildTrades,
                           const Rows<GuildLimitInfoModel>& limitInfos,
                           const Rows<UserModel>& users) {
  for (const auto& trade : guildTrades)
    LinkRequest(*trade, &GuildLimitInfoModel::guildTradeId, limitInfos, users);
}

void CombineGuildTradeOfferInfo(const Rows<GuildTradeOfferModel>& guildTradeOffers,
                                const Rows<UserModel>& users) {
  // An offer names its player in offerPlayerId, unlike trades and donations, which use
  // requestPlayerId.
  for (const auto& offer : guildTradeOffers)
    offer->userInfo = FindUser(users, offer->offerPlayerId);
}

void CombineGuildBbsDonationInfo(const Rows<GuildBbsDonationModel>& guildBbsDonations,
                                 const Rows<GuildDonationModel>& guildDonations,
                                 const Rows<GuildLimitInfoModel>& limitInfos,
                                 const Rows<UserModel>& users) {
  for (const auto& post : guildBbsDonations) {
    post->userInfo = FindUser(users, post->playerId);
    // A post without a donation still has its author linked, which is why this check comes second.
    if (post->guildDonationId.empty()) continue;
    post->guildDonation = Find(guildDonations, &BaseModel::id, post->guildDonationId);
    // As with trades, only a donation that was found goes on to get its deadline and requester.
    if (post->guildDonation) CombineGuildDonationInfo({post->guildDonation}, limitInfos, users);
  }
}

void CombineGuildDonationInfo(const Rows<GuildDonationModel>& guildDonations,
                              const Rows<GuildLimitInfoModel>& limitInfos,
                              const Rows<UserModel>& users) {
  for (const auto& donation : guildDonations)
    LinkRequest(*donation, &GuildLimitInfoModel::guildDonationId, limitInfos, users);
}

bool IsTradeExec(int masterId) {
  const int placed = ServerData::userRoomPage->GetArrangedRoomItemMap()[masterId];
  // With 3 owned and 2 placed the answer is true; with 2 and 2 it is false, since the comparison
  // is strict.
  return ServerData::userRoomItem->GetNumberByMasterId(masterId) > placed;
}

}  // namespace ostrel::GuildUtil
