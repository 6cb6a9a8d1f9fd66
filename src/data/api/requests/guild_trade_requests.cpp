#include "data/api/requests/guild_trade_requests.h"

#include "data/rules/guild_lists.h"
#include "data/stores/guild_stores.h"
#include "data/stores/room_stores.h"

namespace ostrel {

namespace {

template <class Answer>
void StoreTrades(const Answer& answer) {
  GuildUtil::CombineGuildTradeInfo(answer.guild_trade, answer.limit_info, answer.user_info);
  GuildUtil::CombineGuildTradeOfferInfo(answer.guild_trade_offer, answer.user_info);
  ServerData::userGuildTrade->UpdateTrades(answer.guild_trade);
  ServerData::userGuildTrade->UpdateTradeOffer(answer.guild_trade_offer);
}

}  // namespace

void GuildTradeListAllRequest::OnAppliReceiveData(const Answer& answer) {
  StoreTrades(answer);
  ServerData::userRoomItemTrading->Replace(answer.user_room_item_trading);
  ServerData::userRoomPage->Merge(answer.user_room_page);
}

void GuildTradeListOwnRequest::OnAppliReceiveData(const Answer& answer) {
  StoreTrades(answer);
}

void GuildTradeItemListRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userRoomItemTrading->Merge(answer.user_room_item_trading);
  ServerData::userRoomPage->Merge(answer.user_room_page);
}

void GuildTradeExecRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userRoomItemTrading->Merge(answer.user_room_item_trading);
}

void GuildTradeExecOfferRequest::OnAppliReceiveData(const Answer& answer) {
  GuildUtil::CombineGuildBbsTradeDiff(answer.guild_bbs_trade, answer.guild_trade,
                                      answer.guild_trade_offer);
}

void GuildDonationListRequest::OnAppliReceiveData(const Answer& answer) {
  GuildUtil::CombineGuildDonationInfo(answer.guild_donation, answer.limit_info, answer.user_info);
  ServerData::userGuildDonation->UpdateDonations(answer.guild_donation);
}

void GuildDonationCheckLimitRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuildDonation->UpdateLimitReleaseAt(answer.release_at);
  ServerData::userGuildDonation->UpdateLimitCount(answer.remain_offer_count);
}

void GuildDonationExecRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuildDonation->UpdateLimitReleaseAt(answer.release_at);
}

void GuildDonationExecOfferRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuildDonation->UpdateLimitCount(answer.remain_offer_count);
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
}

}  // namespace ostrel
