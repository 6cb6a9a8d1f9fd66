#include "data/api/requests/guild_board_requests.h"

#include "data/rules/guild_lists.h"
#include "data/stores/guild_stores.h"
#include "data/stores/room_stores.h"

namespace ostrel {

void GuildBbsMessagesRequest::OnAppliReceiveData(const Answer& answer) {
  GuildUtil::CombineGuildBbsInfo(answer.guild_bbs, answer.user_info);
  ServerData::userGuildBbs->UpdateGuildBbsMessages(answer.guild_bbs);
}

void GuildBbsTradesRequest::OnAppliReceiveData(const Answer& answer) {
  GuildUtil::CombineGuildBbsTradeInfo(answer.guild_bbs_trade, answer.guild_trade,
                                      answer.guild_trade_offer, answer.guild_trade_offer_applying,
                                      answer.limit_info, answer.user_info);
  ServerData::userGuildBbs->UpdateGuildBbsTrades(answer.guild_bbs_trade);
  ServerData::userRoomItemTrading->Replace(answer.user_room_item_trading);
  ServerData::userRoomPage->Merge(answer.user_room_page);
}

void GuildBbsDonationsRequest::OnAppliReceiveData(const Answer& answer) {
  GuildUtil::CombineGuildBbsDonationInfo(answer.guild_bbs_donation, answer.guild_donation,
                                         answer.limit_info, answer.user_info);
  ServerData::userGuildBbs->UpdateGuildBbsDonations(answer.guild_bbs_donation);
}

void StampGetRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userStamp->Merge(answer.user_stamp);
}

}  // namespace ostrel
