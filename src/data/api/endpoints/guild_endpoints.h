// The endpoints for finding, joining and running a circle: paths, bodies and answers.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

using GuildUserInfoPostData = BaseAppliPostBody;
struct GuildUserInfoResponse : BaseAppliResponse {
  Rows<GuildUserModel> user_guild;
  Rows<GuildUserRegistrationModel> user_guild_registration;
  Rows<GuildModel> registering_guild;
  OSTREL_DERIVED_FIELDS(GuildUserInfoResponse, BaseAppliResponse, user_guild,
                        user_guild_registration, registering_guild)
};
inline constexpr Endpoint<GuildUserInfoPostData, GuildUserInfoResponse> kGuildUserInfoEndpoint{
    "guild/user_info"};

struct GuildListPostData : BaseAppliPostBody {
  std::string searchText;
  std::vector<int> policyIds;
  int joiningId = 0;
  int numPeopleRangeId = 0;
  OSTREL_DERIVED_FIELDS(GuildListPostData, BaseAppliPostBody, searchText, policyIds, joiningId,
                        numPeopleRangeId)
};
struct GuildListResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  OSTREL_DERIVED_FIELDS(GuildListResponse, BaseAppliResponse, guild)
};
inline constexpr Endpoint<GuildListPostData, GuildListResponse> kGuildListEndpoint{
    "guild/plaza/list"};

struct GuildDetailPostData : BaseAppliPostBody {
  std::string guildId;
  OSTREL_DERIVED_FIELDS(GuildDetailPostData, BaseAppliPostBody, guildId)
};
struct GuildDetailResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  OSTREL_DERIVED_FIELDS(GuildDetailResponse, BaseAppliResponse, guild)
};
inline constexpr Endpoint<GuildDetailPostData, GuildDetailResponse> kGuildDetailEndpoint{
    "guild/plaza/detail"};

struct GuildMemberListIdPostData : BaseAppliPostBody {
  std::string guildId;
  OSTREL_DERIVED_FIELDS(GuildMemberListIdPostData, BaseAppliPostBody, guildId)
};
struct GuildMemberListIdResponse : BaseAppliResponse {
  Rows<GuildUserModel> user_guild;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildMemberListIdResponse, BaseAppliResponse, user_guild, user_info)
};
inline constexpr Endpoint<GuildMemberListIdPostData, GuildMemberListIdResponse>
    kGuildMemberListIdEndpoint{"guild/plaza/members"};

using GuildTopNotificationPostData = BaseAppliPostBody;
struct GuildTopNotificationResponse : BaseAppliResponse {
  Rows<GuildActivityModel> guild_activity;
  Rows<GuildModel> guild;
  Rows<GuildUserModel> user_guild;
  Rows<GuildTradeModel> guild_trade;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildTopNotificationResponse, BaseAppliResponse, guild_activity, guild,
                        user_guild, guild_trade, user_info)
};
inline constexpr Endpoint<GuildTopNotificationPostData, GuildTopNotificationResponse>
    kGuildTopNotificationEndpoint{"guild/plaza/notification"};

using GuildCheckLimitPostData = BaseAppliPostBody;
struct GuildCheckLimitResponse : BaseAppliResponse {
  std::string release_at;
  OSTREL_DERIVED_FIELDS(GuildCheckLimitResponse, BaseAppliResponse, release_at)
};
inline constexpr Endpoint<GuildCheckLimitPostData, GuildCheckLimitResponse>
    kGuildCheckLimitEndpoint{"guild/plaza/check_limit"};

struct GuildApplyPostData : BaseAppliPostBody {
  std::string guildId;
  OSTREL_DERIVED_FIELDS(GuildApplyPostData, BaseAppliPostBody, guildId)
};
struct GuildApplyResponse : BaseAppliResponse {
  Rows<GuildUserModel> user_guild;
  Rows<GuildUserRegistrationModel> user_guild_registration;
  Rows<GuildModel> registering_guild;
  OSTREL_DERIVED_FIELDS(GuildApplyResponse, BaseAppliResponse, user_guild, user_guild_registration,
                        registering_guild)
};
inline constexpr Endpoint<GuildApplyPostData, GuildApplyResponse> kGuildApplyEndpoint{
    "guild/plaza/register"};

using GuildApplyCancelPostData = BaseAppliPostBody;
struct GuildApplyCancelResponse : BaseAppliResponse {
  Rows<GuildUserRegistrationModel> user_guild_registration;
  Rows<GuildModel> registering_guild;
  OSTREL_DERIVED_FIELDS(GuildApplyCancelResponse, BaseAppliResponse, user_guild_registration,
                        registering_guild)
};
inline constexpr Endpoint<GuildApplyCancelPostData, GuildApplyCancelResponse>
    kGuildApplyCancelEndpoint{"guild/plaza/unregister"};

struct GuildCreatePostData : BaseAppliPostBody {
  std::string name;
  int policyId = 0;
  int joiningId = 0;
  std::string description;
  OSTREL_DERIVED_FIELDS(GuildCreatePostData, BaseAppliPostBody, name, policyId, joiningId,
                        description)
};
struct GuildCreateResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  Rows<GuildUserModel> user_guild;
  OSTREL_DERIVED_FIELDS(GuildCreateResponse, BaseAppliResponse, guild, user_guild)
};
inline constexpr Endpoint<GuildCreatePostData, GuildCreateResponse> kGuildCreateEndpoint{
    "guild/plaza/build"};

using GuildMemberListPostData = BaseAppliPostBody;
struct GuildMemberListResponse : BaseAppliResponse {
  Rows<GuildUserModel> guild_user;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildMemberListResponse, BaseAppliResponse, guild_user, user_info)
};
inline constexpr Endpoint<GuildMemberListPostData, GuildMemberListResponse>
    kGuildMemberListEndpoint{"guild/house/members"};

using GuildHomeNotificationPostData = BaseAppliPostBody;
struct GuildHomeNotificationResponse : BaseAppliResponse {
  Rows<GuildActivityModel> guild_activity;
  Rows<GuildModel> guild;
  Rows<GuildUserModel> user_guild;
  Rows<GuildTradeModel> guild_trade;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildHomeNotificationResponse, BaseAppliResponse, guild_activity, guild,
                        user_guild, guild_trade, user_info)
};
inline constexpr Endpoint<GuildHomeNotificationPostData, GuildHomeNotificationResponse>
    kGuildHomeNotificationEndpoint{"guild/house/notification"};

struct GuildEditPostData : BaseAppliPostBody {
  std::string name;
  int policyId = 0;
  int joiningId = 0;
  std::string description;
  OSTREL_DERIVED_FIELDS(GuildEditPostData, BaseAppliPostBody, name, policyId, joiningId,
                        description)
};
struct GuildEditResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  OSTREL_DERIVED_FIELDS(GuildEditResponse, BaseAppliResponse, guild)
};
inline constexpr Endpoint<GuildEditPostData, GuildEditResponse> kGuildEditEndpoint{
    "guild/house/edit"};

struct GuildChangeRolePostData : BaseAppliPostBody {
  std::string targetPlayerId;
  int roleId = 0;
  OSTREL_DERIVED_FIELDS(GuildChangeRolePostData, BaseAppliPostBody, targetPlayerId, roleId)
};
struct GuildChangeRoleResponse : BaseAppliResponse {
  Rows<GuildUserModel> user_guild;
  OSTREL_DERIVED_FIELDS(GuildChangeRoleResponse, BaseAppliResponse, user_guild)
};
inline constexpr Endpoint<GuildChangeRolePostData, GuildChangeRoleResponse>
    kGuildChangeRoleEndpoint{"guild/house/role"};

struct GuildExpulsionPostData : BaseAppliPostBody {
  std::string targetPlayerId;
  OSTREL_DERIVED_FIELDS(GuildExpulsionPostData, BaseAppliPostBody, targetPlayerId)
};
struct GuildExpulsionResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  OSTREL_DERIVED_FIELDS(GuildExpulsionResponse, BaseAppliResponse, guild)
};
inline constexpr Endpoint<GuildExpulsionPostData, GuildExpulsionResponse> kGuildExpulsionEndpoint{
    "guild/house/kick"};

using GuildApplyListPostData = BaseAppliPostBody;
struct GuildApplyListResponse : BaseAppliResponse {
  Rows<GuildUserRegistrationModel> user_guild_registration;
  Rows<UserModel> user_info;
  OSTREL_DERIVED_FIELDS(GuildApplyListResponse, BaseAppliResponse, user_guild_registration,
                        user_info)
};
inline constexpr Endpoint<GuildApplyListPostData, GuildApplyListResponse> kGuildApplyListEndpoint{
    "guild/house/registrations"};

struct GuildApplyDecidePostData : BaseAppliPostBody {
  std::string RegistrationId;
  bool Approval = false;
  OSTREL_DERIVED_FIELDS(GuildApplyDecidePostData, BaseAppliPostBody, RegistrationId, Approval)
};
struct GuildApplyDecideResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  OSTREL_DERIVED_FIELDS(GuildApplyDecideResponse, BaseAppliResponse, guild)
};
inline constexpr Endpoint<GuildApplyDecidePostData, GuildApplyDecideResponse>
    kGuildApplyDecideEndpoint{"guild/house/decide_registration"};

using GuildLeavePostData = BaseAppliPostBody;
struct GuildLeaveResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  Rows<GuildUserModel> user_guild;
  OSTREL_DERIVED_FIELDS(GuildLeaveResponse, BaseAppliResponse, guild, user_guild)
};
inline constexpr Endpoint<GuildLeavePostData, GuildLeaveResponse> kGuildLeaveEndpoint{
    "guild/house/leave"};

using GuildDeletePostData = BaseAppliPostBody;
struct GuildDeleteResponse : BaseAppliResponse {
  Rows<GuildModel> guild;
  Rows<GuildUserModel> user_guild;
  OSTREL_DERIVED_FIELDS(GuildDeleteResponse, BaseAppliResponse, guild, user_guild)
};
inline constexpr Endpoint<GuildDeletePostData, GuildDeleteResponse> kGuildDeleteEndpoint{
    "guild/house/delete"};

using GuildBonusPostData = BaseAppliPostBody;
struct GuildBonusResponse : BaseAppliResponse {
  GuildLoginBonusModel user_guild_bonus;
  OSTREL_DERIVED_FIELDS(GuildBonusResponse, BaseAppliResponse, user_guild_bonus)
};
inline constexpr Endpoint<GuildBonusPostData, GuildBonusResponse> kGuildBonusEndpoint{
    "guild/bonus"};

}  // namespace ostrel
