// Links the flat lists of a circle answer by their ids, so that a post leads straight to its author
// and its trade. The rows are changed in place, and a link without a partner stays null.
#pragma once

#include "data/api/models/guild_models.h"

namespace ostrel::GuildUtil {

void CombineGuildRegistrationsInfo(const Rows<GuildUserRegistrationModel>& registrations,
                                   const Rows<UserModel>& users);
void CombineGuildBbsInfo(const Rows<GuildBbsModel>& guildBbs, const Rows<UserModel>& users);
void CombineGuildBbsTradeInfo(const Rows<GuildBbsTradeModel>& guildBbsTrades,
                              const Rows<GuildTradeModel>& guildTrades,
                              const Rows<GuildTradeOfferModel>& guildTradeOffers,
                              const Rows<GuildTradeOfferModel>& guildTradeOffersApplying,
                              const Rows<GuildLimitInfoModel>& limitInfos,
                              const Rows<UserModel>& users);
// For the posts that an offer has changed: links only the trade and the player's own offer.
void CombineGuildBbsTradeDiff(const Rows<GuildBbsTradeModel>& guildBbsTrades,
                              const Rows<GuildTradeModel>& guildTrades,
                              const Rows<GuildTradeOfferModel>& guildTradeOffers);
void CombineGuildTradeInfo(const Rows<GuildTradeModel>& guildTrades,
                           const Rows<GuildLimitInfoModel>& limitInfos,
                           const Rows<UserModel>& users);
void CombineGuildTradeOfferInfo(const Rows<GuildTradeOfferModel>& guildTradeOffers,
                                const Rows<UserModel>& users);
void CombineGuildBbsDonationInfo(const Rows<GuildBbsDonationModel>& guildBbsDonations,
                                 const Rows<GuildDonationModel>& guildDonations,
                                 const Rows<GuildLimitInfoModel>& limitInfos,
                                 const Rows<UserModel>& users);
void CombineGuildDonationInfo(const Rows<GuildDonationModel>& guildDonations,
                              const Rows<GuildLimitInfoModel>& limitInfos,
                              const Rows<UserModel>& users);

// Whether the player owns more of the room item than stand in the room.
bool IsTradeExec(int masterId);

}  // namespace ostrel::GuildUtil
