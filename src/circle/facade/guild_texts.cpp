/*
 * Turns ids, master rows and times into the Japanese texts of the circle screens. The int
 * overloads check the range first, then hand over to the enum overloads, which hold the texts and
 * bounds; GetJoinNumText builds on GetJoinNumRange, and the policy list on GetActivityPolicyText.
 * No state is kept here: policies and the member limit are looked up in the master tables at each
 * call.
 */
#include "circle/facade/guild_texts.h"

#include <chrono>

#include "data/common/appli_enum/circles.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/guild_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/text/format.h"

namespace ostrel::GuildUtil {
namespace {

using Joining = AppliEnum::GuildJoiningType;
using Range = AppliEnum::GuildNumPeopleRange;
using Position = AppliEnum::GuildPosition;

}  // namespace

int GetMaxMemberNum() {
  return ConstantMasterAccessor::GetIntValue(ConstantId::kGuildMemberLimit);
}

std::string GetJoinTypeText(int joinType) {
  // NONE and APPROVAL must stay the first and last join types. Within the range NONE gives 指定なし,
  // while one past APPROVAL falls back to FREE and gives 自由参加.
  const bool isMember = joinType >= static_cast<int>(Joining::NONE) &&
                        joinType <= static_cast<int>(Joining::APPROVAL);
  return GetJoinTypeText(isMember ? static_cast<Joining>(joinType) : Joining::FREE);
}

std::string GetJoinTypeText(Joining joinType) {
  switch (joinType) {
    case Joining::FREE:
      return "自由参加";
    case Joining::APPROVAL:
      return "承認制";
    default:
      return "指定なし";
  }
}

// This reads back the texts of GetJoinTypeText, so the two must match exactly; any other text
// counts as NONE.
int GetJoinTypeId(const std::string& joinTypeText) {
  if (joinTypeText == "自由参加") return static_cast<int>(Joining::FREE);
  if (joinTypeText == "承認制") return static_cast<int>(Joining::APPROVAL);
  return static_cast<int>(Joining::NONE);
}

std::pair<int, int> GetJoinNumRange(Range joinNum) {
  switch (joinNum) {
    case Range::RANGE_01_10:
      return {1, 10};
    case Range::RANGE_11_19:
      return {11, 19};
    case Range::RANGE_20_29:
      return {20, 29};
    default:
      return {0, 0};
  }
}

std::pair<int, int> GetJoinNumRange(int joinNum) {
  if (joinNum < 0 || joinNum > static_cast<int>(Range::RANGE_20_29)) return {0, 0};
  return GetJoinNumRange(static_cast<Range>(joinNum));
}

std::string GetJoinNumText(int joinNum) {
  const auto [low, high] = GetJoinNumRange(joinNum);
  // The pair {0, 0} stands for no chosen size. RANGE_11_19 gives 11 and 19, and so the text 11〜19.
  if (low == 0 && high == 0) return "指定なし";
  return Format("{0}〜{1}", low, high);
}

std::string GetPositionName(int positionId) {
  const bool isMember = positionId >= static_cast<int>(Position::NONE) &&
                        positionId <= static_cast<int>(Position::MEMBER);
  return GetPositionName(isMember ? static_cast<Position>(positionId) : Position::NONE);
}

std::string GetPositionName(Position positionId) {
  switch (positionId) {
    case Position::LEADER:
      return "リーダー";
    case Position::SUB_LEADER:
      return "サブリーダー";
    case Position::MEMBER:
      return "メンバー";
    default:
      return "指定なし";
  }
}

std::string GetActivityPolicyText(int activityPolicy) {
  const auto policy = MasterDataAccessor::guildPolicy.All().First(
      [&](const DTOGuildPolicy& row) { return row.id == activityPolicy; });
  return policy ? policy->description : "";
}

std::string GetActivityPoliesText(const std::vector<int>& activityPolicies) {
  if (activityPolicies.empty()) return "";
  // Only the counts are compared, so the ids must be distinct and known for this to mean every
  // policy.
  if (activityPolicies.size() == MasterDataAccessor::guildPolicy.All().size()) return "すべて";
  std::string text;
  for (std::size_t i = 0; i < activityPolicies.size(); ++i) {
    if (i > 0) text += ",";
    text += GetActivityPolicyText(activityPolicies[i]);
  }
  return text;
}

std::string GetBbsElapsedTimeText(DateTime nowTime, DateTime postTime) {
  using namespace std::chrono;
  const auto span = nowTime - postTime;
  if (span < milliseconds::zero()) return "たった今";
  // Flooring drops the unfinished unit and the larger units are tried first: 47 hours show as 1
  // day, and 90 minutes as 1 hour.
  if (const auto days = floor<std::chrono::days>(span).count(); days >= 1) {
    return Format("{0}日前", days);
  }
  if (const auto hours = floor<std::chrono::hours>(span).count(); hours >= 1) {
    return Format("{0}時間前", hours);
  }
  if (const auto minutes = floor<std::chrono::minutes>(span).count(); minutes >= 1) {
    return Format("{0}分前", minutes);
  }
  return "たった今";
}

}  // namespace ostrel::GuildUtil
