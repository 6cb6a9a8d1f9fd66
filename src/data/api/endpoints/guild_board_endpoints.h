// The endpoints for a circle's board and its stamps: paths, bodies and answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

struct GuildBbsMessagesPostData : BaseAppliPostBody {
  std::int64_t targetTime = 0;
  int selectType = 0;
  OSTREL_DERIVED_FIELDS(GuildBbsMessagesPostData, BaseAppliPostBody, targetTime, selectType)
};
struct GuildBbsMessagesResponse : BaseAppliResponse {
  Rows<GuildBbsModel> guild_bbs;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildBbsMessagesResponse, BaseAppliResponse, guild_bbs, user_info)
};
inline constexpr Endpoint<GuildBbsMessagesPostData, GuildBbsMessagesResponse>
    kGuildBbsMessagesEndpoint{"guild/bbs/list"};

struct GuildBbsTradesPostData : BaseAppliPostBody {
  std::int64_t targetTime = 0;
  int selectType = 0;
  OSTREL_DERIVED_FIELDS(GuildBbsTradesPostData, BaseAppliPostBody, targetTime, selectType)
};
struct GuildBbsTradesResponse : BaseAppliResponse {
  Rows<GuildBbsTradeModel> guild_bbs_trade;
  Rows<GuildTradeModel> guild_trade;
  Rows<GuildTradeOfferModel> guild_trade_offer;
  Rows<GuildTradeOfferModel> guild_trade_offer_applying;
  Rows<GuildLimitInfoModel> limit_info;
  Rows<UserModel> user_info;
  Rows<UserRoomItemTradingModel> user_room_item_trading;
  Rows<UserRoomPageModel> user_room_page;
  OSTREL_DERIVED_FIELDS(GuildBbsTradesResponse, BaseAppliResponse, guild_bbs_trade, guild_trade,
                        guild_trade_offer, guild_trade_offer_applying, limit_info, user_info,
                        user_room_item_trading, user_room_page)
};
inline constexpr Endpoint<GuildBbsTradesPostData, GuildBbsTradesResponse> kGuildBbsTradesEndpoint{
    "guild/bbs/list_trade"};

struct GuildBbsDonationsPostData : BaseAppliPostBody {
  std::int64_t targetTime = 0;
  int selectType = 0;
  OSTREL_DERIVED_FIELDS(GuildBbsDonationsPostData, BaseAppliPostBody, targetTime, selectType)
};
struct GuildBbsDonationsResponse : BaseAppliResponse {
  Rows<GuildBbsDonationModel> guild_bbs_donation;
  Rows<GuildDonationModel> guild_donation;
  Rows<GuildLimitInfoModel> limit_info;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildBbsDonationsResponse, BaseAppliResponse, guild_bbs_donation,
                        guild_donation, limit_info, user_info)
};
inline constexpr Endpoint<GuildBbsDonationsPostData, GuildBbsDonationsResponse>
    kGuildBbsDonationsEndpoint{"guild/bbs/list_donation"};

struct GuildBbsTalkPostData : BaseAppliPostBody {
  int bbsType = 0;
  std::string message;
  OSTREL_DERIVED_FIELDS(GuildBbsTalkPostData, BaseAppliPostBody, bbsType, message)
};
using GuildBbsTalkResponse = BaseAppliResponse;
inline constexpr Endpoint<GuildBbsTalkPostData, GuildBbsTalkResponse> kGuildBbsTalkEndpoint{
    "guild/bbs/post"};

struct GuildBbsDeletePostData : BaseAppliPostBody {
  std::vector<std::string> bbsIds;
  OSTREL_DERIVED_FIELDS(GuildBbsDeletePostData, BaseAppliPostBody, bbsIds)
};
using GuildBbsDeleteResponse = BaseAppliResponse;
inline constexpr Endpoint<GuildBbsDeletePostData, GuildBbsDeleteResponse> kGuildBbsDeleteEndpoint{
    "guild/bbs/delete"};

struct StampGetPostData : BaseAppliPostBody {
  int stampType = 0;
  OSTREL_DERIVED_FIELDS(StampGetPostData, BaseAppliPostBody, stampType)
};
struct StampGetResponseData : BaseAppliResponse {
  Rows<UserStampModel> user_stamp;
  OSTREL_DERIVED_FIELDS(StampGetResponseData, BaseAppliResponse, user_stamp)
};
inline constexpr Endpoint<StampGetPostData, StampGetResponseData> kStampGetEndpoint{"stamp/get"};

}  // namespace ostrel
