// A member's fans from items, and the entries of her documents that the player has opened.
#include <algorithm>
#include <cstdint>

#include "data/api/endpoints/card_endpoints.h"
#include "data/master/grade_tables.h"
#include "data/master/item_tables.h"
#include "data/master/member_tables.h"
#include "server/api/route.h"
#include "server/rules/conditions.h"
#include "server/rules/costs.h"
#include "server/rules/growth.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Refusals that the fan-up page answers itself, with the text given.
constexpr int kNothingChosen = 603001;
constexpr int kNotFanUpItem = 603002;
// No single use raises a member past this.
constexpr std::int64_t kMaxFansAtOnce = 100'000'000;

bool IsAvailable(Call& call, int memberId) {
  return std::ranges::any_of(MemberMasterAccessor::GetAvailableList(call.Now()),
                             [&](const auto& member) { return member->id == memberId; });
}

// Every released member has a row, also one released after the player began.
void MeetNewMembers(Call& call) {
  const auto members = call.Me().TableOf<UserMemberModel>();
  for (const auto& member : MemberMasterAccessor::GetAvailableList(call.Now())) {
    if (members.FindBy(&UserMemberModel::memberId, member->id)) continue;
    UserMemberModel& row = members.Obtain(&UserMemberModel::memberId, member->id);
    row.talkIconId = 100000 + member->id;
    row.gradeMemberRankId = Master::gradeMemberRank.All().front()->id;
  }
}

MemberRankUpResponse RankUp(Call& call, const MemberRankUpPostData& body) {
  Require(IsAvailable(call, body.memberId), "no such member");
  std::int64_t fans = 0;
  for (const MemberRankUpUseItemData& entry : body.consumeItems) {
    Require(entry.quantity >= 0, "a negative quantity");
    if (entry.quantity == 0) continue;
    const auto item = Master::item.Find(entry.itemId);
    Require(item && item->type == "FanUp", "このアイテムではファン人数を増やせません",
            kNotFanUpItem);
    Take(call, RewardType::ITEM, item->id, entry.quantity);
    fans += static_cast<std::int64_t>(item->effect) * entry.quantity;
    Require(fans <= kMaxFansAtOnce, "too many fans at once");
  }
  Require(fans > 0, "消費するアイテムを選択してください", kNothingChosen);
  MeetNewMembers(call);
  AddMemberFans(call, body.memberId, static_cast<int>(fans));
  return {};
}

// An entry without conditions is open to everyone, so only those that were earned are listed.
MemberPersonalResponse Personal(Call& call, const MemberPersonalPostData& body) {
  MemberPersonalResponse answer;
  Require(Master::member.Find(body.memberId) != nullptr, "no such member");
  if (Master::memberPersonalDetail.IsExists(body.memberId)) {
    for (const auto& detail : Master::memberPersonalDetail.All(body.memberId)) {
      if (detail->releaseConditions.empty() ||
          !AreConditionsMet(call.Me(), detail->releaseConditions)) {
        continue;
      }
      answer.user_member_personal.push_back(
          MakeRow(UserMemberPersonalModel{.memberId = body.memberId, .personalId = detail->id}));
    }
  }
  if (Master::memberRelationship.IsExists()) {
    for (const auto& relationship : Master::memberRelationship.All()) {
      if (relationship->releaseConditions.empty() ||
          !AreConditionsMet(call.Me(), relationship->releaseConditions)) {
        continue;
      }
      answer.user_member_relationship.push_back(
          MakeRow(UserMemberRelationshipModel{.relationshipId = relationship->id}));
    }
  }
  return answer;
}

const Route kRoutes[] = {{kMemberRankUpEndpoint, RankUp}, {kMemberPersonalEndpoint, Personal}};

}  // namespace
}  // namespace ostrel::server
