/*
 * Replaces the state of the circle screens with what each answer brings, and signals changes of
 * the membership, the members and the applications. Where one row is wanted from a list, it is the
 * player's own or the last.
 */
#include "data/stores/guild_stores.h"

#include "data/stores/user_info.h"

namespace ostrel {

void UserGuild::UpdateUserGuildInfo(Row<GuildUserModel> userGuildInfo) {
  // Copied rather than moved, because the same row is published next.
  _userGuildInfo = userGuildInfo;
  ServerObverver::UserGuild::UpdateSubject.Emit(userGuildInfo);
}

void UserGuild::UpdateUserGuildInfos(const Rows<GuildUserModel>& userGuildInfos) {
  // Observers get an empty row, not null, when the player is in no circle; the loop then has
  // nothing to do.
  if (userGuildInfos.empty()) UpdateUserGuildInfo(MakeRow(GuildUserModel()));
  for (const auto& row : userGuildInfos) {
    // A row without a player id counts as the player's own. When several rows match, each is
    // published in turn and the last one stays.
    if (row->playerId.empty() || ServerData::userInfo->IsSelf(row->playerId))
      UpdateUserGuildInfo(row);
  }
}

void UserGuild::UpdateUserRegistration(Row<GuildUserRegistrationModel> registration) {
  _userGuildRegistration = std::move(registration);
}

void UserGuild::UpdateUserRegistrations(const Rows<GuildUserRegistrationModel>& registrations) {
  // An empty list clears the pending application here.
  UpdateUserRegistration(registrations.empty() ? nullptr : registrations.back());
}

void UserGuild::UpdateRegistrationGuildInfo(const Rows<GuildModel>& guildInfos) {
  if (!guildInfos.empty()) _userRegisteringGuild = guildInfos.back();
}

void UserGuild::UpdateGuildInfo(const Rows<GuildModel>& guildInfos) {
  if (!guildInfos.empty()) _guildInfo = guildInfos.back();
}

void UserGuild::UpdateMembers(const Rows<GuildUserModel>& members) {
  _members = members;
  ServerObverver::UserGuildMember::UpdateSubject.Emit(members);
}

void UserGuild::UpdateGuildRegistrations(const Rows<GuildUserRegistrationModel>& registrations) {
  _guildRegistrations = registrations;
  ServerObverver::UserGuildRegistration::UpdateSubject.Emit(registrations);
}

}  // namespace ostrel
