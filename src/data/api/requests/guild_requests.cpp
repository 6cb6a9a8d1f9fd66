#include "data/api/requests/guild_requests.h"

#include "data/rules/guild_lists.h"
#include "data/stores/guild_stores.h"

namespace ostrel {

namespace {

template <class Answer>
void StoreNotifications(const Answer& answer) {
  const auto store = ServerData::userGuildNotification.Get();
  store->Update(answer.guild_activity);
  store->Update(answer.guild);
  store->Update(answer.user_guild);
  store->Update(answer.guild_trade);
  store->Update(answer.user_info);
}

}  // namespace

void GuildUserInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
  ServerData::userGuild->UpdateUserRegistrations(answer.user_guild_registration);
  ServerData::userGuild->UpdateRegistrationGuildInfo(answer.registering_guild);
}

void GuildListRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuilds(answer.guild);
}

void GuildDetailRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
}

void GuildMemberListIdRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateMembers(answer.user_guild);
  ServerData::userGuild->UpdateMembersInfo(answer.user_info);
}

void GuildTopNotificationRequest::OnAppliReceiveData(const Answer& answer) {
  StoreNotifications(answer);
}

void GuildCheckLimitRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateReleaseAt(answer.release_at);
}

void GuildApplyRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
  ServerData::userGuild->UpdateUserRegistrations(answer.user_guild_registration);
  ServerData::userGuild->UpdateRegistrationGuildInfo(answer.registering_guild);
}

void GuildApplyCancelRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateUserRegistrations(answer.user_guild_registration);
  ServerData::userGuild->UpdateRegistrationGuildInfo(answer.registering_guild);
}

void GuildCreateRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
  ServerData::userGuild->UpdateUserRegistration(nullptr);
}

void GuildMemberListRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateMembers(answer.guild_user);
  ServerData::userGuild->UpdateMembersInfo(answer.user_info);
}

void GuildHomeNotificationRequest::OnAppliReceiveData(const Answer& answer) {
  StoreNotifications(answer);
}

void GuildEditRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
}

void GuildChangeRoleRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
}

void GuildExpulsionRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
}

void GuildApplyListRequest::OnAppliReceiveData(const Answer& answer) {
  GuildUtil::CombineGuildRegistrationsInfo(answer.user_guild_registration, answer.user_info);
  ServerData::userGuild->UpdateGuildRegistrations(answer.user_guild_registration);
}

void GuildApplyDecideRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
}

void GuildLeaveRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
}

void GuildDeleteRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateGuildInfo(answer.guild);
  ServerData::userGuild->UpdateUserGuildInfos(answer.user_guild);
}

void GuildBonusRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGuild->UpdateLoginBonusRewards(answer.reward);
}

}  // namespace ostrel
