// The texts and figures that the circle screens show: join types and sizes, positions, policies
// and the ages of board posts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/date_format.h"

namespace ostrel::AppliEnum {
enum class GuildJoiningType;
enum class GuildNumPeopleRange;
enum class GuildPosition;
}  // namespace ostrel::AppliEnum

namespace ostrel::GuildUtil {

// The most members that a circle may have. Throws without the constant.
int GetMaxMemberNum();

// A value outside the join types counts as free joining.
std::string GetJoinTypeText(int joinType);
std::string GetJoinTypeText(AppliEnum::GuildJoiningType joinType);
int GetJoinTypeId(const std::string& joinTypeText);
std::string GetJoinNumText(int joinNum);
std::pair<int, int> GetJoinNumRange(AppliEnum::GuildNumPeopleRange joinNum);
std::pair<int, int> GetJoinNumRange(int joinNum);
std::string GetPositionName(int positionId);
std::string GetPositionName(AppliEnum::GuildPosition positionId);
// Empty for a policy that the table lacks.
std::string GetActivityPolicyText(int activityPolicy);
std::string GetActivityPoliesText(const std::vector<int>& activityPolicies);
// How long ago a post was made; a post from the future was made just now.
std::string GetBbsElapsedTimeText(DateTime nowTime, DateTime postTime);

}  // namespace ostrel::GuildUtil
