// The stores of the circle screens. Apart from the stamps, each list is that of the last answer.
#pragma once

#include <optional>
#include <string>

#include "data/api/models/guild_models.h"
#include "data/api/models/reward_models.h"
#include "data/stores/base_local_data.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserGuild {
 public:
  // The player's own membership; an empty row outside a circle.
  Row<GuildUserModel> UserGuildInfo() const { return _userGuildInfo; }
  // The player's pending application; null once the server has said that there is none.
  Row<GuildUserRegistrationModel> UserGuildRegistration() const { return _userGuildRegistration; }
  // The circle that the player applied to.
  Row<GuildModel> UserRegisteringGuild() const { return _userRegisteringGuild; }
  const std::string& JoinLimitReleaseAt() const { return _joinLimitReleaseAt; }
  // What the last search found.
  const Rows<GuildModel>& Guilds() const { return _guilds; }
  Row<GuildModel> GuildInfo() const { return _guildInfo; }
  const Rows<GuildUserModel>& Members() const { return _members; }
  const Rows<UserModel>& MembersInfo() const { return _membersInfo; }
  // Nothing until the login bonus was asked for.
  const std::optional<Rows<RewardModel>>& LoginBonusRewards() const { return _loginBonusRewards; }
  // The applications of others to the player's circle.
  const Rows<GuildUserRegistrationModel>& GuildRegistrations() const { return _guildRegistrations; }

  void UpdateUserGuildInfo(Row<GuildUserModel> userGuildInfo);
  // Skips the rows of other players. An empty list means that the player is in no circle.
  void UpdateUserGuildInfos(const Rows<GuildUserModel>& userGuildInfos);
  void UpdateUserRegistration(Row<GuildUserRegistrationModel> registration);
  void UpdateUserRegistrations(const Rows<GuildUserRegistrationModel>& registrations);
  // These two take the last row; an empty list changes nothing.
  void UpdateRegistrationGuildInfo(const Rows<GuildModel>& guildInfos);
  void UpdateGuildInfo(const Rows<GuildModel>& guildInfos);
  void UpdateMembers(const Rows<GuildUserModel>& members);
  void UpdateMembersInfo(const Rows<UserModel>& membersInfo) { _membersInfo = membersInfo; }
  void UpdateGuilds(const Rows<GuildModel>& guilds) { _guilds = guilds; }
  void UpdateReleaseAt(const std::string& releaseAt) { _joinLimitReleaseAt = releaseAt; }
  void UpdateLoginBonusRewards(const Rows<RewardModel>& rewards) { _loginBonusRewards = rewards; }
  void UpdateGuildRegistrations(const Rows<GuildUserRegistrationModel>& registrations);

 private:
  Row<GuildUserModel> _userGuildInfo = MakeRow(GuildUserModel());
  Row<GuildUserRegistrationModel> _userGuildRegistration = MakeRow(GuildUserRegistrationModel());
  Row<GuildModel> _userRegisteringGuild = MakeRow(GuildModel());
  std::string _joinLimitReleaseAt;
  Rows<GuildModel> _guilds;
  Row<GuildModel> _guildInfo = MakeRow(GuildModel());
  Rows<GuildUserModel> _members;
  Rows<UserModel> _membersInfo;
  std::optional<Rows<RewardModel>> _loginBonusRewards;
  Rows<GuildUserRegistrationModel> _guildRegistrations;
};

// What has happened since the player last looked, and the rows that those activities refer to.
class UserGuildNotification {
 public:
  const Rows<GuildActivityModel>& Activities() const { return _activities; }
  const Rows<GuildModel>& Guild() const { return _guild; }
  const Rows<GuildUserModel>& UserGuild() const { return _userGuild; }
  const Rows<GuildTradeModel>& GuildTrade() const { return _guildTrade; }
  const Rows<UserModel>& UserInfo() const { return _userInfo; }

  void Update(const Rows<GuildActivityModel>& activities) { _activities = activities; }
  void Update(const Rows<GuildModel>& guild) { _guild = guild; }
  void Update(const Rows<GuildUserModel>& userGuild) { _userGuild = userGuild; }
  void Update(const Rows<GuildTradeModel>& guildTrade) { _guildTrade = guildTrade; }
  void Update(const Rows<UserModel>& userInfo) { _userInfo = userInfo; }

 private:
  Rows<GuildActivityModel> _activities;
  Rows<GuildModel> _guild;
  Rows<GuildUserModel> _userGuild;
  Rows<GuildTradeModel> _guildTrade;
  Rows<UserModel> _userInfo;
};

class UserGuildTrade {
 public:
  const Rows<GuildTradeModel>& Trades() const { return _trades; }
  const Rows<GuildTradeOfferModel>& TradeOffers() const { return _tradeOffers; }

  void UpdateTrades(const Rows<GuildTradeModel>& trades) { _trades = trades; }
  void UpdateTradeOffer(const Rows<GuildTradeOfferModel>& offers) { _tradeOffers = offers; }

 private:
  Rows<GuildTradeModel> _trades;
  Rows<GuildTradeOfferModel> _tradeOffers;
};

class UserGuildDonation {
 public:
  // When the player may ask for a donation again.
  const std::string& LimitReleaseAt() const { return _limitReleaseAt; }
  // How often the player may still give.
  int LimitCount() const { return _limitCount; }
  const Rows<GuildDonationModel>& Donations() const { return _donations; }

  void UpdateLimitReleaseAt(const std::string& releaseAt) { _limitReleaseAt = releaseAt; }
  void UpdateLimitCount(int count) { _limitCount = count; }
  void UpdateDonations(const Rows<GuildDonationModel>& donations) { _donations = donations; }

 private:
  std::string _limitReleaseAt;
  int _limitCount = 0;
  Rows<GuildDonationModel> _donations;
};

class UserGuildBbs {
 public:
  const Rows<GuildBbsModel>& Messages() const { return _messages; }
  const Rows<GuildBbsTradeModel>& Trades() const { return _trades; }
  const Rows<GuildBbsDonationModel>& Donations() const { return _donations; }

  void UpdateGuildBbsMessages(const Rows<GuildBbsModel>& posts) { _messages = posts; }
  void UpdateGuildBbsTrades(const Rows<GuildBbsTradeModel>& posts) { _trades = posts; }
  void UpdateGuildBbsDonations(const Rows<GuildBbsDonationModel>& posts) { _donations = posts; }

 private:
  Rows<GuildBbsModel> _messages;
  Rows<GuildBbsTradeModel> _trades;
  Rows<GuildBbsDonationModel> _donations;
};

class UserStamp : public BaseLocalData<UserStampModel> {};

}  // namespace ostrel
