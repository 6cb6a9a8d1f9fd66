// The circles of the world and what every circle endpoint shares. The circles of the sample world,
// with members of their own, are made the first time that anyone asks for one.
//
// A membership row stays when its member leaves or is expelled, with a status other than joined,
// and a dissolved circle keeps its row with kDissolved.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/guild_models.h"

namespace ostrel::server {

class Call;

// What only the server knows of one player's dealings with circles.
struct CircleStanding : BaseModel {
  // Until then the player may neither join nor found a circle; empty for no bar.
  std::string releaseAt;
  // The game day of the last login bonus of a circle.
  int bonusDay = -1;
  // The activities that the player has been told of.
  std::vector<std::string> seenActivityIds;
  // The game day of the player's last post that counted for the circle.
  int postDay = -1;
  OSTREL_DERIVED_FIELDS(CircleStanding, BaseModel, releaseAt, bonusDay, seenActivityIds, postDay)
};

namespace CircleRule {
// A circle refusal with no message of its own.
inline constexpr int kRefused = 603000;
inline constexpr int kActive = 1;
inline constexpr int kDissolved = 2;
inline constexpr int kLeft = 2;
inline constexpr int kPending = 0;
// The activities of "/guild/notification/activity" that the server writes. Joining a circle that
// takes anyone (1) is answered on the spot and told by no notice.
inline constexpr int kApproved = 2;
inline constexpr int kRejected = 3;
inline constexpr int kExpelled = 4;
inline constexpr int kRankUp = 5;
inline constexpr int kTradeSuccess = 6;
inline constexpr int kNewMember = 7;
inline constexpr int kMemberLeft = 8;
inline constexpr int kLeaderChanged = 9;
}  // namespace CircleRule

// Makes the sample circles once. Every circle endpoint calls it first.
void EnsureCircles(Call& call);

CircleStanding& StandingOf(Call& call);
// The joined membership of a player, or null.
Row<GuildUserModel> MembershipOf(Call& call, const std::string& playerId);
// The asker's joined membership, or null.
Row<GuildUserModel> MyMembership(Call& call);
// Refuses the request when the asker is in no circle.
GuildUserModel& RequireMembership(Call& call);
// Null for an unknown or dissolved circle.
Row<GuildModel> CircleOf(Call& call, const std::string& guildId);
// Puts a player of the sample world into the sample circle of that view id, as a member of a month.
void JoinSampleCircle(Call& call, const std::string& viewId, const std::string& playerId);
// The players of the sample world who are in no circle and look for one.
std::vector<std::string> CircleApplicants(Call& call);
bool IsBot(Call& call, const std::string& playerId);
// The joined members, leader first, then by the day that they came.
Rows<GuildUserModel> MembersOf(Call& call, const std::string& guildId);
Rows<UserModel> UsersOf(Call& call, const std::vector<std::string>& playerIds);

void AddActivity(Call& call, const std::string& guildId, int activityId,
                 const std::string& targetPlayerId, const std::string& actionPlayerId = {},
                 const std::string& targetGeneralId = {});
// Raises the level at each threshold of "/guild/level" that it passes, with a rank-up notice.
void AddCircleExp(Call& call, GuildModel& circle, int exp);
// What a member does for the circle: the circle's experience, and the member's contribution by as
// much, which the member list shows.
void Contribute(Call& call, GuildModel& circle, GuildUserModel& member, int exp);

}  // namespace ostrel::server
