// The endpoints for trades and donations within a circle: paths, bodies and answers.
#pragma once

#include <string>

#include "data/api/endpoint.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

using GuildTradeListAllPostData = BaseAppliPostBody;
struct GuildTradeListAllResponse : BaseAppliResponse {
  Rows<GuildTradeModel> guild_trade;
  Rows<GuildTradeOfferModel> guild_trade_offer;
  Rows<UserModel> user_info;
  Rows<GuildLimitInfoModel> limit_info;
  Rows<UserRoomItemTradingModel> user_room_item_trading;
  Rows<UserRoomPageModel> user_room_page;
  OSTREL_DERIVED_FIELDS(GuildTradeListAllResponse, BaseAppliResponse, guild_trade,
                        guild_trade_offer, user_info, limit_info, user_room_item_trading,
                        user_room_page)
};
inline constexpr Endpoint<GuildTradeListAllPostData, GuildTradeListAllResponse>
    kGuildTradeListAllEndpoint{"guild/trade/list"};

struct GuildTradeListOwnPostData : BaseAppliPostBody {
  std::string display;
  OSTREL_DERIVED_FIELDS(GuildTradeListOwnPostData, BaseAppliPostBody, display)
};
struct GuildTradeListOwnResponse : BaseAppliResponse {
  Rows<GuildTradeModel> guild_trade;
  Rows<GuildTradeOfferModel> guild_trade_offer;
  Rows<UserModel> user_info;
  Rows<GuildLimitInfoModel> limit_info;
  OSTREL_DERIVED_FIELDS(GuildTradeListOwnResponse, BaseAppliResponse, guild_trade,
                        guild_trade_offer, user_info, limit_info)
};
inline constexpr Endpoint<GuildTradeListOwnPostData, GuildTradeListOwnResponse>
    kGuildTradeListOwnEndpoint{"guild/trade/list_own"};

struct GuildTradeItemListPostData : BaseAppliPostBody {
  int typeId = 0;
  OSTREL_DERIVED_FIELDS(GuildTradeItemListPostData, BaseAppliPostBody, typeId)
};
struct GuildTradeItemListResponse : BaseAppliResponse {
  Rows<UserRoomItemTradingModel> user_room_item_trading;
  Rows<UserRoomPageModel> user_room_page;
  OSTREL_DERIVED_FIELDS(GuildTradeItemListResponse, BaseAppliResponse, user_room_item_trading,
                        user_room_page)
};
inline constexpr Endpoint<GuildTradeItemListPostData, GuildTradeItemListResponse>
    kGuildTradeItemListEndpoint{"guild/trade/list_item"};

struct GuildTradeExecPostData : BaseAppliPostBody {
  int giveItemId = 0;
  int receiveItemId = 0;
  OSTREL_DERIVED_FIELDS(GuildTradeExecPostData, BaseAppliPostBody, giveItemId, receiveItemId)
};
struct GuildTradeExecResponse : BaseAppliResponse {
  Rows<UserRoomItemTradingModel> user_room_item_trading;
  OSTREL_DERIVED_FIELDS(GuildTradeExecResponse, BaseAppliResponse, user_room_item_trading)
};
inline constexpr Endpoint<GuildTradeExecPostData, GuildTradeExecResponse> kGuildTradeExecEndpoint{
    "guild/trade/exec_trade"};

struct GuildTradeExecOfferPostData : BaseAppliPostBody {
  std::string guildTradeId;
  OSTREL_DERIVED_FIELDS(GuildTradeExecOfferPostData, BaseAppliPostBody, guildTradeId)
};
struct GuildTradeExecOfferResponse : BaseAppliResponse {
  Rows<GuildBbsTradeModel> guild_bbs_trade;
  Rows<GuildTradeModel> guild_trade;
  Rows<GuildTradeOfferModel> guild_trade_offer;
  OSTREL_DERIVED_FIELDS(GuildTradeExecOfferResponse, BaseAppliResponse, guild_bbs_trade,
                        guild_trade, guild_trade_offer)
};
inline constexpr Endpoint<GuildTradeExecOfferPostData, GuildTradeExecOfferResponse>
    kGuildTradeExecOfferEndpoint{"guild/trade/exec_offer"};

struct GuildTradeCancelOfferPostData : BaseAppliPostBody {
  std::string guildTradeOfferId;
  OSTREL_DERIVED_FIELDS(GuildTradeCancelOfferPostData, BaseAppliPostBody, guildTradeOfferId)
};
struct GuildTradeCancelOfferResponse : BaseAppliResponse {
  Rows<GuildTradeOfferModel> guild_trade_offer;
  Rows<GuildTradeModel> guild_trade;
  OSTREL_DERIVED_FIELDS(GuildTradeCancelOfferResponse, BaseAppliResponse, guild_trade_offer,
                        guild_trade)
};
inline constexpr Endpoint<GuildTradeCancelOfferPostData, GuildTradeCancelOfferResponse>
    kGuildTradeCancelOfferEndpoint{"guild/trade/cancel_offer"};

struct GuildTradeDecideOfferPostData : BaseAppliPostBody {
  std::string guildTradeOfferId;
  bool approval = false;
  OSTREL_DERIVED_FIELDS(GuildTradeDecideOfferPostData, BaseAppliPostBody, guildTradeOfferId,
                        approval)
};
using GuildTradeDecideOfferResponse = BaseAppliResponse;
inline constexpr Endpoint<GuildTradeDecideOfferPostData, GuildTradeDecideOfferResponse>
    kGuildTradeDecideOfferEndpoint{"guild/trade/decide_offer"};

struct GuildTradeCancelExecPostData : BaseAppliPostBody {
  std::string guildTradeId;
  OSTREL_DERIVED_FIELDS(GuildTradeCancelExecPostData, BaseAppliPostBody, guildTradeId)
};
struct GuildTradeCancelExecResponse : BaseAppliResponse {
  Rows<GuildTradeModel> guild_trade;
  OSTREL_DERIVED_FIELDS(GuildTradeCancelExecResponse, BaseAppliResponse, guild_trade)
};
inline constexpr Endpoint<GuildTradeCancelExecPostData, GuildTradeCancelExecResponse>
    kGuildTradeCancelExecEndpoint{"guild/trade/cancel_trade"};

struct GuildDonationListPostData : BaseAppliPostBody {
  std::string display;
  OSTREL_DERIVED_FIELDS(GuildDonationListPostData, BaseAppliPostBody, display)
};
struct GuildDonationListResponse : BaseAppliResponse {
  Rows<GuildDonationModel> guild_donation;
  Rows<UserModel> user_info;
  Rows<GuildLimitInfoModel> limit_info;
  OSTREL_DERIVED_FIELDS(GuildDonationListResponse, BaseAppliResponse, guild_donation, user_info,
                        limit_info)
};
inline constexpr Endpoint<GuildDonationListPostData, GuildDonationListResponse>
    kGuildDonationListEndpoint{"guild/donation/list"};

using GuildDonationCheckLimitPostData = BaseAppliPostBody;
struct GuildDonationCheckLimitResponse : BaseAppliResponse {
  std::string release_at;
  int remain_offer_count = 0;
  OSTREL_DERIVED_FIELDS(GuildDonationCheckLimitResponse, BaseAppliResponse, release_at,
                        remain_offer_count)
};
inline constexpr Endpoint<GuildDonationCheckLimitPostData, GuildDonationCheckLimitResponse>
    kGuildDonationCheckLimitEndpoint{"guild/donation/check_limit"};

struct GuildDonationExecPostData : BaseAppliPostBody {
  int itemId = 0;
  OSTREL_DERIVED_FIELDS(GuildDonationExecPostData, BaseAppliPostBody, itemId)
};
struct GuildDonationExecResponse : BaseAppliResponse {
  std::string release_at;
  OSTREL_DERIVED_FIELDS(GuildDonationExecResponse, BaseAppliResponse, release_at)
};
inline constexpr Endpoint<GuildDonationExecPostData, GuildDonationExecResponse>
    kGuildDonationExecEndpoint{"guild/donation/exec_donation"};

struct GuildDonationExecOfferPostData : BaseAppliPostBody {
  std::string guildDonationId;
  OSTREL_DERIVED_FIELDS(GuildDonationExecOfferPostData, BaseAppliPostBody, guildDonationId)
};
struct GuildDonationExecOfferResponse : BaseAppliResponse {
  int remain_offer_count = 0;
  Rows<GuildDonationOfferModel> guild_donation_offer;
  Rows<GuildModel> guild;
  bool is_rank_up = false;
  OSTREL_DERIVED_FIELDS(GuildDonationExecOfferResponse, BaseAppliResponse, remain_offer_count,
                        guild_donation_offer, guild, is_rank_up)
};
inline constexpr Endpoint<GuildDonationExecOfferPostData, GuildDonationExecOfferResponse>
    kGuildDonationExecOfferEndpoint{"guild/donation/exec_offer"};

}  // namespace ostrel
