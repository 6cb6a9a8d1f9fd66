// Finding, founding, joining and running a circle, and the circle's daily bonus.
//
// An application to a circle of the sample world is decided by its leader ten minutes after it was
// made, when the player next asks about circles. A circle that the player founds starts with none:
// the two players of the sample world who look for one ask to join it ten minutes later.
#include "server/rules/circles.h"

#include <algorithm>
#include <chrono>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/circles.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/appli_enum/server_results.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/guild_tables.h"
#include "server/api/route.h"
#include "server/rules/game_day.h"
#include "server/rules/rewards.h"
#include "server/rules/written_texts.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using Position = AppliEnum::GuildPosition;
using Code = AppliEnum::RequestErrorType;

using CircleRule::kRefused;
// Counts the pending applications to one circle, from whichever players. With nine waiting the
// tenth is taken, and the eleventh is refused. Only Apply checks it; the seekers' applications are
// added without it.
constexpr int kApplicationLimit = 10;
// In UTF-16 units, as the form's fields hold them. Every player who lists circles is sent both.
constexpr int kNameLimit = 12;
constexpr int kDescriptionLimit = 100;
// Starts when a player leaves or dissolves a circle. Being expelled does not start it, as Kick
// does not call Bar.
constexpr auto kJoinBar = std::chrono::hours(24);
constexpr auto kDecisionDelay = std::chrono::minutes(10);
// What a new member brings the circle.
constexpr int kNewMemberExp = 50;
// How long a member of the sample world stays in a circle that a player founded.
constexpr auto kBotStay = std::chrono::days(2);
// How long after its founding the sample world's seekers find a player's circle.
constexpr auto kSeekerDelay = std::chrono::minutes(10);

// A player's circle that the seekers have yet to find.
struct CircleFounding : BaseModel {
  // The row lives only until the seekers have asked. LetSeekersAsk removes it then, so each
  // founding brings them once.
  std::string guildId;
  std::string foundedAt;
  OSTREL_DERIVED_FIELDS(CircleFounding, BaseModel, guildId, foundedAt)
};

// Throws in every case, so the code after a call needs no return. It is for refusals that have a
// code of their own; RequireCircle covers the rest.
void Refuse(Code code, const char* reason) {
  throw Refusal(static_cast<int>(code), reason);
}

void RequireCircle(bool condition, const char* reason) {
  if (!condition) throw Refusal(kRefused, reason);
}

// Gives null when the master table has no row for the member's role. The handlers therefore test
// the role together with the right they need, and a member with an unknown role has no rights.
DtoPtr<DTOGuildRole> RoleOf(const GuildUserModel& membership) {
  return Master::guildRole.Find(membership.roleId);
}

// An empty releaseAt means that no bar was ever set. One who left on Monday at 15:00 is barred
// until Tuesday at 15:00; the text stays after that, and only the comparison with the present time
// lifts the bar.
bool IsBarred(Call& call) {
  const std::string& releaseAt = StandingOf(call).releaseAt;
  return !releaseAt.empty() && !AppliDateTimeUtil::IsOver(releaseAt, call.Now());
}

void Bar(Call& call) {
  StandingOf(call).releaseAt = AppliDateTimeUtil::DateTimeTostring(call.Now() + kJoinBar);
}

// The pending applications of one player, to whichever circles. The rows are collected into a list
// of their own, so callers can remove registrations while they walk through it.
Rows<GuildUserRegistrationModel> PendingOf(Call& call, const std::string& playerId) {
  Rows<GuildUserRegistrationModel> pending;
  for (const auto& row : call.World().TableOf<GuildUserRegistrationModel>().All()) {
    if (row->playerId == playerId && row->status == CircleRule::kPending) pending.push_back(row);
  }
  return pending;
}

// The counterpart of PendingOf: the applications waiting at one circle, from whichever players.
Rows<GuildUserRegistrationModel> ApplicationsTo(Call& call, const std::string& guildId) {
  Rows<GuildUserRegistrationModel> pending;
  for (const auto& row : call.World().TableOf<GuildUserRegistrationModel>().All()) {
    if (row->guildId == guildId && row->status == CircleRule::kPending) pending.push_back(row);
  }
  return pending;
}

// Withdrawn applications are removed from the table and not marked, so no trace of them is left
// for the pending lists or for Decide.
void WithdrawAll(Call& call, const std::string& playerId) {
  const auto registrations = call.World().TableOf<GuildUserRegistrationModel>();
  for (const auto& row : PendingOf(call, playerId)) registrations.Remove(row->id);
}

// Goes through the memberships of all players, because it is also asked about applicants other
// than the caller. IsJoin is needed since the rows of former members stay in the table.
bool IsInCircle(Call& call, const std::string& playerId) {
  for (const auto& row : call.World().TableOf<GuildUserModel>().All()) {
    if (row->playerId == playerId && row->IsJoin()) return true;
  }
  return false;
}

// The one way into a circle, for founders, free joins and approvals alike. Callers have to make
// sure beforehand that the player is in no circle and that there is room, as nothing is checked
// here.
GuildUserModel& AddMember(Call& call, GuildModel& circle, const std::string& playerId,
                          Position role) {
  auto& row = call.World().TableOf<GuildUserModel>().Add();
  row.guildId = circle.id;
  row.playerId = playerId;
  row.roleId = static_cast<int>(role);
  row.status = GuildUserModel::kJoined;
  row.attendedAt = call.NowText();
  // Counted anew from the members and not raised by one, so the row above must be filled first. In
  // a circle of four the new row makes it five.
  circle.numPeople = static_cast<int>(MembersOf(call, circle.id).size());
  // Joining ends the player's other applications, and also the one that was just approved. Approve
  // relies on this and does not remove it itself.
  WithdrawAll(call, playerId);
  return row;
}

// The row is kept and marked as left, so callers may go on reading the membership afterwards, for
// instance for the activity that they add. The head count is taken after the mark, so that it
// leaves this member out.
void RemoveMember(Call& call, GuildModel& circle, GuildUserModel& membership) {
  membership.status = CircleRule::kLeft;
  membership.exitedAt = call.NowText();
  circle.numPeople = static_cast<int>(MembersOf(call, circle.id).size());
}

// Lets a member in, or refuses when the circle is full or the applicant is taken.
void Approve(Call& call, GuildModel& circle, const GuildUserRegistrationModel& registration) {
  // Copied because AddMember withdraws the applicant's registrations, this one among them, and the
  // player's id is still needed for the activities after that.
  const std::string playerId = registration.playerId;
  const std::string registrationId = registration.id;
  if (IsInCircle(call, playerId)) {
    call.World().TableOf<GuildUserRegistrationModel>().Remove(registrationId);
    RequireCircle(false, "the applicant is in a circle already");
  }
  // A full circle refuses but keeps the application, so the leader can approve it once a place is
  // free. The sample world's leaders act differently: SettleApplications rejects the applicant
  // when the circle is full.
  if (circle.numPeople >= ConstantMasterAccessor::GetIntValue(ConstantId::kGuildMemberLimit)) {
    Refuse(Code::GUILD_REGISTER_APPROVE_FULL, "the circle is full");
  }
  AddMember(call, circle, playerId, Position::MEMBER);
  AddCircleExp(call, circle, kNewMemberExp);
  // Two activities for one event. Who is told of each is settled in Notices by the isTargetUser
  // flag of its master row: the player concerned, or the other members.
  AddActivity(call, circle.id, CircleRule::kApproved, playerId);
  AddActivity(call, circle.id, CircleRule::kNewMember, playerId);
}

// Tells the sample world's circles from those run by a player. A circle in which no member holds
// the lead counts as not led by a bot.
bool IsLedByBot(Call& call, const std::string& guildId) {
  for (const auto& member : MembersOf(call, guildId)) {
    if (member->roleId == static_cast<int>(Position::LEADER)) return IsBot(call, member->playerId);
  }
  return false;
}

// The sample world's leaders decide on the asker's applications in time.
void SettleApplications(Call& call) {
  for (const auto& registration : PendingOf(call, call.Me().Id())) {
    const auto circle = CircleOf(call, registration->guildId);
    // An application to a circle that is no longer found cannot be decided by anyone, so it is
    // dropped.
    if (!circle) {
      call.World().TableOf<GuildUserRegistrationModel>().Remove(registration->id);
      continue;
    }
    // A circle led by a player is left alone here, since its leader decides through Decide and the
    // application waits until then.
    if (!IsLedByBot(call, circle->id)) continue;
    const auto madeAt = AppliDateTimeUtil::StringToDateTime(registration->date);
    // An application made at 12:00 still waits at 12:09 and is decided by the first request from
    // 12:10 on.
    if (call.Now() - madeAt < kDecisionDelay) continue;
    // Handled here, because Approve would throw on a full circle. This runs within Prepare, so
    // that refusal would end whatever request the player had made, even one that only lists
    // circles.
    if (circle->numPeople >= ConstantMasterAccessor::GetIntValue(ConstantId::kGuildMemberLimit)) {
      call.World().TableOf<GuildUserRegistrationModel>().Remove(registration->id);
      AddActivity(call, circle->id, CircleRule::kRejected, call.Me().Id());
      continue;
    }
    Approve(call, *circle, *registration);
  }
}

// The sample world's seekers ask to come into the player's circles that they have found.
void LetSeekersAsk(Call& call) {
  const auto foundings = call.World().TableOf<CircleFounding>();
  for (const auto& founding : foundings.All()) {
    const auto foundedAt = AppliDateTimeUtil::StringToDateTime(founding->foundedAt);
    if (call.Now() - foundedAt < kSeekerDelay) continue;
    // Taken as a copy, because the founding row it comes from is removed on the next line.
    const std::string guildId = founding->guildId;
    // Removed before anything else is decided, so the seekers come once, even when the circle is
    // gone or both of them are already members somewhere.
    foundings.Remove(founding->id);
    if (!CircleOf(call, guildId)) continue;
    for (const std::string& applicant : CircleApplicants(call)) {
      if (IsInCircle(call, applicant)) continue;
      // A seeker keeps one application at a time, as a player does. When two foundings fall due in
      // the same request, the later one in the loop takes the seekers over from the earlier.
      WithdrawAll(call, applicant);
      auto& registration = call.World().TableOf<GuildUserRegistrationModel>().Add();
      registration.guildId = guildId;
      registration.playerId = applicant;
      registration.status = CircleRule::kPending;
      registration.date = call.NowText();
    }
  }
}

// No timer runs for the circles: what has fallen due is carried out when a request arrives. Each
// handler that reads or changes circles calls this first, so that its checks and its answer
// already include those decisions. Stamps needs no circle and does without.
void Prepare(Call& call) {
  EnsureCircles(call);
  SettleApplications(call);
  LetSeekersAsk(call);
}

// The sample world's members move on after a while, so that a player's circle sees them go.
void LetBotsLeave(Call& call, GuildModel& circle) {
  // Only a circle with a player at its head loses bots this way. The sample world's own circles
  // keep their members.
  if (IsLedByBot(call, circle.id)) return;
  for (const auto& member : MembersOf(call, circle.id)) {
    if (!IsBot(call, member->playerId)) continue;
    const auto since = AppliDateTimeUtil::StringToDateTime(member->attendedAt);
    // A bot that joined on Monday at noon may go from Wednesday at noon.
    if (call.Now() - since < kBotStay) continue;
    RemoveMember(call, circle, *member);
    AddActivity(call, circle.id, CircleRule::kMemberLeft, member->playerId, member->playerId);
    // At most one bot leaves per call. Bonus is the only caller and gets this far once a game day
    // for a player, so three bots that are due go on three different days and not all at once.
    return;
  }
}

// An application whose circle is not found adds nothing, so this list can be shorter than the one
// from PendingOf.
Rows<GuildModel> RegisteringCircles(Call& call) {
  Rows<GuildModel> circles;
  for (const auto& registration : PendingOf(call, call.Me().Id())) {
    if (const auto circle = CircleOf(call, registration->guildId)) circles.push_back(circle);
  }
  return circles;
}

// The answers hold a list of memberships although a player has one at most. Without a circle the
// list is empty, and no null row is put into it.
Rows<GuildUserModel> MyMembershipRows(Call& call) {
  const auto membership = MyMembership(call);
  return membership ? Rows<GuildUserModel>{membership} : Rows<GuildUserModel>{};
}

std::vector<std::string> PlayerIdsOf(const Rows<GuildUserModel>& members) {
  std::vector<std::string> ids;
  for (const auto& member : members) ids.push_back(member->playerId);
  return ids;
}

GuildUserInfoResponse UserInfo(Call& call, const GuildUserInfoPostData&) {
  Prepare(call);
  return {.user_guild = MyMembershipRows(call),
          .user_guild_registration = PendingOf(call, call.Me().Id()),
          .registering_guild = RegisteringCircles(call)};
}

bool Matches(const GuildModel& circle, const GuildListPostData& body) {
  // A plain search for part of the name, which tells capitals from small letters. An empty search
  // text lets every name pass.
  if (!body.searchText.empty() && circle.name.find(body.searchText) == std::string::npos) {
    return false;
  }
  // Unlike the other filters this one has no value for "any": an empty list of policies matches no
  // circle, so the request has to name each policy it wants.
  if (std::ranges::find(body.policyIds, circle.policyId) == body.policyIds.end()) return false;
  if (body.joiningId != 0 && circle.joiningId != body.joiningId) return false;
  if (body.numPeopleRangeId == 0) return true;
  // Both ends of a range are included. Range 2 is 11 to 19, so a circle of 19 passes and one of 20
  // falls to range 3.
  static constexpr std::pair<int, int> kRanges[] = {{1, 10}, {11, 19}, {20, 29}};
  // A range id outside 1 to 3 filters nothing. The test also keeps the index below within the
  // table.
  if (body.numPeopleRangeId < 1 || body.numPeopleRangeId > 3) return true;
  const auto [low, high] = kRanges[body.numPeopleRangeId - 1];
  return circle.numPeople >= low && circle.numPeople <= high;
}

GuildListResponse List(Call& call, const GuildListPostData& body) {
  Prepare(call);
  GuildListResponse answer;
  for (const auto& circle : call.World().TableOf<GuildModel>().All()) {
    if (circle->status == CircleRule::kActive && Matches(*circle, body)) {
      answer.guild.push_back(circle);
    }
  }
  return answer;
}

// Anyone reads a circle, since a profile names the circle of whoever it shows.
GuildDetailResponse Detail(Call& call, const GuildDetailPostData& body) {
  Prepare(call);
  const auto circle = CircleOf(call, body.guildId);
  RequireCircle(circle != nullptr, "no such circle");
  return {.guild = {circle}};
}

// Shows the members of whichever circle the request names, without a membership of one's own.
// HouseMembers takes the circle from the asker's membership instead.
GuildMemberListIdResponse PlazaMembers(Call& call, const GuildMemberListIdPostData& body) {
  Prepare(call);
  RequireCircle(CircleOf(call, body.guildId) != nullptr, "no such circle");
  auto members = MembersOf(call, body.guildId);
  return {.user_guild = members, .user_info = UsersOf(call, PlayerIdsOf(members))};
}

// Collects the activities that the player has not been told of yet, for the plaza or for the
// circle's house, as isHouse says. The two answers are separate types, hence the template. Reading
// changes state: what is told is remembered in the player's standing and does not come again.
template <class Answer>
Answer Notices(Call& call, bool isHouse) {
  CircleStanding& standing = StandingOf(call);
  const auto membership = MyMembership(call);
  const std::string& me = call.Me().Id();
  Answer answer;
  for (const auto& activity : call.World().TableOf<GuildActivityModel>().All()) {
    if (std::ranges::find(standing.seenActivityIds, activity->id) !=
        standing.seenActivityIds.end()) {
      continue;
    }
    const auto row = Master::guildNotificationActivity.Find(activity->activityId);
    // Activities of the other place are passed over before they are marked as seen, so a call from
    // the house does not use up what the plaza still has to tell.
    if (!row || (row->isHouse != 0) != isHouse) continue;
    const bool isMine = activity->targetPlayerId == me;
    // News of the circle counts only in the house, only from the time the player joined, and only
    // if it is of a kind meant for everyone and about somebody else. A member who joined today
    // does not hear of yesterday's arrivals.
    const bool isOfMyCircle = isHouse && membership && activity->guildId == membership->guildId &&
                              activity->actionAt >= membership->attendedAt &&
                              row->isTargetUser == 0 && activity->targetPlayerId != me;
    if (!isMine && !isOfMyCircle) continue;
    // An activity about the player is told to them only if its kind is addressed to its target.
    // The general kind is meant for the others.
    if (isMine && row->isTargetUser == 0) continue;
    // Marked only after all the filters. An activity that is skipped above stays unseen and is
    // judged again at the next call.
    standing.seenActivityIds.push_back(activity->id);
    answer.guild_activity.push_back(activity);
    if (const auto circle = call.World().TableOf<GuildModel>().Find(activity->guildId)) {
      if (std::ranges::find(answer.guild, circle) == answer.guild.end())
        answer.guild.push_back(circle);
    }
    // A completed trade names its trade, which the view of the swap shows.
    if constexpr (requires { answer.guild_trade; }) {
      // The surrounding test keeps this block out of the build for an answer type that has no
      // guild_trade field, which could not compile it.
      if (activity->activityId == CircleRule::kTradeSuccess) {
        if (const auto trade =
                call.World().TableOf<GuildTradeModel>().Find(activity->targetGeneralId)) {
          answer.guild_trade.push_back(trade);
        }
      }
    }
  }
  // The members go along even when there is nothing new, so the answer is useful on its own to
  // show the circle's present people.
  if (membership) {
    answer.user_guild = MembersOf(call, membership->guildId);
    answer.user_info = UsersOf(call, PlayerIdsOf(answer.user_guild));
  }
  return answer;
}

GuildTopNotificationResponse PlazaNotices(Call& call, const GuildTopNotificationPostData&) {
  Prepare(call);
  return Notices<GuildTopNotificationResponse>(call, false);
}

GuildCheckLimitResponse CheckLimit(Call& call, const GuildCheckLimitPostData&) {
  Prepare(call);
  // Empty for a player who never left a circle. It can also be a time that is past, since the end
  // of a bar does not clear it, so the reader has to compare it with the present.
  return {.release_at = StandingOf(call).releaseAt};
}

// Either joins at once or leaves an application, as the circle's joiningId says. The conditions
// are checked before anything is written, and the answer is built at the end, so it shows the new
// membership or the new application, whichever came of it.
GuildApplyResponse Apply(Call& call, const GuildApplyPostData& body) {
  Prepare(call);
  RequireCircle(!MyMembership(call), "in a circle already");
  if (IsBarred(call)) Refuse(Code::GUILD_REGISTER_REJOIN, "left a circle not long ago");
  const auto circle = CircleOf(call, body.guildId);
  RequireCircle(circle != nullptr, "no such circle");
  const int limit = ConstantMasterAccessor::GetIntValue(ConstantId::kGuildMemberLimit);
  if (circle->joiningId == static_cast<int>(AppliEnum::GuildJoiningType::FREE)) {
    if (circle->numPeople >= limit) Refuse(Code::GUILD_REGISTER_JOIN_FULL, "the circle is full");
    AddMember(call, *circle, call.Me().Id(), Position::MEMBER);
    AddCircleExp(call, *circle, kNewMemberExp);
    // The plaza tells the player of the join as it is answered, before the home opens: a notice
    // of it would come again after the home's tips, bonus and rank-up. The others are told.
    AddActivity(call, circle->id, CircleRule::kNewMember, call.Me().Id());
  } else {
    RequireCircle(circle->joiningId == static_cast<int>(AppliEnum::GuildJoiningType::APPROVAL),
                  "the circle takes nobody");
    // Only the number of waiting applications is limited here. Whether the circle has room is
    // judged at the decision, in Approve or SettleApplications, as places may come free in the
    // meantime.
    if (static_cast<int>(ApplicationsTo(call, circle->id).size()) >= kApplicationLimit) {
      Refuse(Code::GUILD_REGISTER_APPLY_FULL, "too many applications");
    }
    // An application replaces the one before.
    WithdrawAll(call, call.Me().Id());
    auto& registration = call.World().TableOf<GuildUserRegistrationModel>().Add();
    registration.guildId = circle->id;
    registration.playerId = call.Me().Id();
    registration.status = CircleRule::kPending;
    registration.date = call.NowText();
  }
  return {.user_guild = MyMembershipRows(call),
          .user_guild_registration = PendingOf(call, call.Me().Id()),
          .registering_guild = RegisteringCircles(call)};
}

GuildApplyCancelResponse CancelApplication(Call& call, const GuildApplyCancelPostData&) {
  Prepare(call);
  // Withdrawing without an application is refused and not passed over in silence. The seekers and
  // leaders of Prepare go first, so an application that was decided a moment ago can no longer be
  // withdrawn.
  RequireCircle(!PendingOf(call, call.Me().Id()).empty(), "no application");
  WithdrawAll(call, call.Me().Id());
  return {};
}

GuildCreateResponse Build(Call& call, const GuildCreatePostData& body) {
  Prepare(call);
  RequireCircle(!MyMembership(call), "in a circle already");
  if (IsBarred(call)) Refuse(Code::GUILD_REGISTER_REJOIN, "left a circle not long ago");
  // All of the form is judged before the circle is added, so a name or text that is refused leaves
  // no half-made circle behind.
  RequireName(body.name, kNameLimit);
  RequireFitText(body.description, kDescriptionLimit);
  Require(Master::guildPolicy.IsExistsId(body.policyId), "no such policy");
  Require(body.joiningId == 1 || body.joiningId == 2, "no such join type");
  auto& circle = call.World().TableOf<GuildModel>().Add();
  // The new row is already in the table and is counted: with four circles before, the fifth gets
  // 10000105. Dissolve keeps a circle's row and only changes its status, so the count does not
  // fall and a number is not given out again by this line.
  circle.guildViewId = std::to_string(10000100 + call.World().TableOf<GuildModel>().All().size());
  circle.name = body.name;
  circle.description = body.description;
  circle.policyId = body.policyId;
  circle.joiningId = body.joiningId;
  circle.levelId = 1;
  circle.status = CircleRule::kActive;
  // Also sets the head count to one and withdraws the applications that the founder had made to
  // other circles.
  auto& membership = AddMember(call, circle, call.Me().Id(), Position::LEADER);
  // Starts the wait for the seekers. Without this row LetSeekersAsk would not know of the circle,
  // and nobody from the sample world would ask to join.
  auto& founding = call.World().TableOf<CircleFounding>().Add();
  founding.guildId = circle.id;
  founding.foundedAt = call.NowText();
  return {.guild = {call.World().TableOf<GuildModel>().Find(circle.id)},
          .user_guild = {call.World().TableOf<GuildUserModel>().Find(membership.id)}};
}

GuildMemberListResponse HouseMembers(Call& call, const GuildMemberListPostData&) {
  Prepare(call);
  const auto members = MembersOf(call, RequireMembership(call).guildId);
  return {.guild_user = members, .user_info = UsersOf(call, PlayerIdsOf(members))};
}

GuildHomeNotificationResponse HouseNotices(Call& call, const GuildHomeNotificationPostData&) {
  Prepare(call);
  RequireMembership(call);
  return Notices<GuildHomeNotificationResponse>(call, true);
}

GuildEditResponse Edit(Call& call, const GuildEditPostData& body) {
  Prepare(call);
  const GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  // Any one of the four rights opens the form. Which fields are then taken is decided one by one
  // below.
  RequireCircle(role && (role->isNameUpdate || role->isPolicyUpdate || role->isJoinUpdate ||
                         role->isIntroductionUpdate),
                "may not edit");
  Require(!body.name.empty() && !body.description.empty(), "a circle needs a name");
  // Only what the member may change is taken, and only that is judged: one who may not rename the
  // circle sends its name back as it was.
  if (role->isNameUpdate) RequireName(body.name, kNameLimit);
  if (role->isIntroductionUpdate) RequireFitText(body.description, kDescriptionLimit);
  // The policy and the join type are checked even for a member who may not change them, so the
  // form has to send valid values in any case.
  Require(Master::guildPolicy.IsExistsId(body.policyId), "no such policy");
  Require(body.joiningId == 1 || body.joiningId == 2, "no such join type");
  const auto circle = CircleOf(call, membership.guildId);
  // A member who may only change the introduction can send a new name with it: the description is
  // taken and the name stays as it was, without a refusal.
  if (role->isNameUpdate) circle->name = body.name;
  if (role->isPolicyUpdate) circle->policyId = body.policyId;
  if (role->isJoinUpdate) circle->joiningId = body.joiningId;
  if (role->isIntroductionUpdate) circle->description = body.description;
  return {.guild = {circle}};
}

// Finds another member of the caller's own circle. The caller does not count, so nobody can expel
// themselves or hand the lead to themselves, and a player of another circle is refused as unknown.
Row<GuildUserModel> TargetOf(Call& call, const GuildUserModel& membership,
                             const std::string& playerId) {
  for (const auto& member : MembersOf(call, membership.guildId)) {
    if (member->playerId == playerId && member->playerId != membership.playerId) return member;
  }
  RequireCircle(false, "no such member");
  // Not reached, since the line above throws. It is there because the function has to end in a
  // return.
  return nullptr;
}

// Answers with the caller's own row, which a hand-over of the lead changes.
GuildChangeRoleResponse ChangeRole(Call& call, const GuildChangeRolePostData& body) {
  Prepare(call);
  GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  const auto target = TargetOf(call, membership, body.targetPlayerId);
  // The number comes from the request as it is. One that matches none of the three roles ends in
  // the default case and is refused.
  switch (static_cast<Position>(body.roleId)) {
    case Position::LEADER:
      RequireCircle(role && role->isLeaderAppoint, "may not hand over");
      target->roleId = body.roleId;
      // Both rows have to change together, so that the circle keeps exactly one leader. The former
      // leader becomes a plain member, not a sub-leader, whatever role the successor had before.
      membership.roleId = static_cast<int>(Position::MEMBER);
      AddActivity(call, membership.guildId, CircleRule::kLeaderChanged, target->playerId,
                  membership.playerId);
      break;
    case Position::SUB_LEADER: {
      RequireCircle(role && role->isSubLeaderAppoint, "may not appoint");
      // Only a plain member can be raised. This also keeps a sub-leader from being appointed
      // twice.
      RequireCircle(target->roleId == static_cast<int>(Position::MEMBER), "not a member");
      const auto subLeader = Master::guildRole.Find(body.roleId);
      const auto members = MembersOf(call, membership.guildId);
      const auto count = std::ranges::count_if(
          members, [&](const auto& member) { return member->roleId == body.roleId; });
      // Counted before the new one is added. With a limit of two, one sub-leader leaves room for
      // another and two do not. Without a master row for the role no limit applies.
      if (subLeader && count >= subLeader->limit) {
        Refuse(Code::GUILD_ROLE_FULL, "no more sub-leaders");
      }
      target->roleId = body.roleId;
      break;
    }
    case Position::MEMBER:
      RequireCircle(role && role->isSubLeaderDismiss, "may not dismiss");
      // Only a sub-leader can be put back to member, so this case cannot take the lead from a
      // leader.
      RequireCircle(target->roleId == static_cast<int>(Position::SUB_LEADER), "not a sub-leader");
      target->roleId = body.roleId;
      break;
    default:
      Require(false, "no such role");
  }
  return {.user_guild = {MyMembership(call)}};
}

GuildExpulsionResponse Kick(Call& call, const GuildExpulsionPostData& body) {
  Prepare(call);
  const GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  RequireCircle(role && role->isExpel, "may not expel");
  const auto target = TargetOf(call, membership, body.targetPlayerId);
  const auto circle = CircleOf(call, membership.guildId);
  // The target's row is only marked as left, so its player id can still be read for the activity
  // below. No bar is set, so one who was expelled may apply elsewhere at once.
  RemoveMember(call, *circle, *target);
  AddActivity(call, circle->id, CircleRule::kExpelled, target->playerId, membership.playerId);
  return {.guild = {circle}};
}

GuildApplyListResponse Registrations(Call& call, const GuildApplyListPostData&) {
  Prepare(call);
  const GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  // The same right as in Decide, so whoever sees the applications may also decide on them.
  RequireCircle(role && role->isRequestJudg, "may not judge applications");
  GuildApplyListResponse answer{.user_guild_registration =
                                    ApplicationsTo(call, membership.guildId)};
  std::vector<std::string> ids;
  for (const auto& row : answer.user_guild_registration) ids.push_back(row->playerId);
  answer.user_info = UsersOf(call, ids);
  return answer;
}

GuildApplyDecideResponse Decide(Call& call, const GuildApplyDecidePostData& body) {
  Prepare(call);
  const GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  RequireCircle(role && role->isRequestJudg, "may not judge applications");
  const auto registration =
      call.World().TableOf<GuildUserRegistrationModel>().Find(body.RegistrationId);
  // The id comes from the request, so the application has to be matched with the caller's own
  // circle. Without that a member could decide on the applications of other circles.
  RequireCircle(registration && registration->guildId == membership.guildId &&
                    registration->status == CircleRule::kPending,
                "no such application");
  const auto circle = CircleOf(call, membership.guildId);
  if (body.Approval) {
    Approve(call, *circle, *registration);
  } else {
    // A rejected application is removed and not kept with a status. The row held here is still
    // read afterwards for the player's id.
    call.World().TableOf<GuildUserRegistrationModel>().Remove(registration->id);
    AddActivity(call, circle->id, CircleRule::kRejected, registration->playerId);
  }
  return {.guild = {circle}};
}

GuildLeaveResponse Leave(Call& call, const GuildLeavePostData&) {
  Prepare(call);
  GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  // The right comes from the role's master row. One who may not leave can first hand over the lead
  // through ChangeRole, or dissolve the circle once nobody else is in it.
  RequireCircle(role && role->isLeave, "the leader may not leave");
  const auto circle = CircleOf(call, membership.guildId);
  RemoveMember(call, *circle, membership);
  AddActivity(call, circle->id, CircleRule::kMemberLeft, membership.playerId);
  // Set at the very end, so a refusal further up does not keep the player from joining a circle.
  // The empty user_guild below tells the player's side that there is no membership any more.
  Bar(call);
  return {.guild = {circle}, .user_guild = {}};
}

GuildDeleteResponse Dissolve(Call& call, const GuildDeletePostData&) {
  Prepare(call);
  GuildUserModel& membership = RequireMembership(call);
  const auto role = RoleOf(membership);
  RequireCircle(role && role->isDelete, "may not dissolve");
  const auto circle = CircleOf(call, membership.guildId);
  // The caller has to be the last member, so nobody else loses a circle by this. The others must
  // have left or been expelled before.
  RequireCircle(MembersOf(call, circle->id).size() == 1, "others are still in it");
  RemoveMember(call, *circle, membership);
  circle->status = CircleRule::kDissolved;
  // Applications still waiting are removed, since no member is left who could decide on them and
  // the applicants would otherwise wait for nothing.
  for (const auto& registration : ApplicationsTo(call, circle->id)) {
    call.World().TableOf<GuildUserRegistrationModel>().Remove(registration->id);
  }
  Bar(call);
  return {.guild = {call.World().TableOf<GuildModel>().Find(circle->id)}, .user_guild = {}};
}

// Once a game day: the rewards of the circle's level.
GuildBonusResponse Bonus(Call& call, const GuildBonusPostData&) {
  Prepare(call);
  const GuildUserModel& membership = RequireMembership(call);
  CircleStanding& standing = StandingOf(call);
  // The day is kept in the player's standing and not with the circle, so changing circles within
  // one game day does not bring a second bonus.
  const int today = GameDay(call.Now());
  GuildBonusResponse answer;
  // A second request on the same game day is no error. It gets an empty answer, without rewards
  // and without a bonus row.
  if (standing.bonusDay == today) return answer;
  standing.bonusDay = today;
  const auto circle = CircleOf(call, membership.guildId);
  // Placed after the check of the day, which is what limits the departures to one for each day the
  // player collects the bonus.
  LetBotsLeave(call, *circle);
  // A level without a master row grants nothing, but the day still counts as collected and the
  // answer still carries the bonus row.
  if (const auto level = Master::guildLevel.Find(circle->levelId)) {
    GrantAll(call, level->rewards, AppliEnum::ReasonType::LOGIN_BONUS);
  }
  answer.user_guild_bonus = {
      .guildId = circle->id, .levelId = circle->levelId, .day = today, .appliedAt = call.NowText()};
  return answer;
}

StampGetResponseData Stamps(Call& call, const StampGetPostData& body) {
  StampGetResponseData answer;
  for (const auto& stamp : call.Me().TableOf<UserStampModel>().All()) {
    // Type 0 stands for all stamps: it returns the whole table, while any other number returns
    // only the stamps of that type.
    if (body.stampType == 0 || stamp->stampType == body.stampType)
      answer.user_stamp.push_back(stamp);
  }
  return answer;
}

// The table through which requests reach the handlers. The plaza and the house have separate
// endpoints for members and for notices, so each pair has two rows that must not be swapped.
const Route kRoutes[] = {
    {kGuildUserInfoEndpoint, UserInfo},
    {kGuildListEndpoint, List},
    {kGuildDetailEndpoint, Detail},
    {kGuildMemberListIdEndpoint, PlazaMembers},
    {kGuildTopNotificationEndpoint, PlazaNotices},
    {kGuildCheckLimitEndpoint, CheckLimit},
    {kGuildApplyEndpoint, Apply},
    {kGuildApplyCancelEndpoint, CancelApplication},
    {kGuildCreateEndpoint, Build},
    {kGuildMemberListEndpoint, HouseMembers},
    {kGuildHomeNotificationEndpoint, HouseNotices},
    {kGuildEditEndpoint, Edit},
    {kGuildChangeRoleEndpoint, ChangeRole},
    {kGuildExpulsionEndpoint, Kick},
    {kGuildApplyListEndpoint, Registrations},
    {kGuildApplyDecideEndpoint, Decide},
    {kGuildLeaveEndpoint, Leave},
    {kGuildDeleteEndpoint, Dissolve},
    {kGuildBonusEndpoint, Bonus},
    {kStampGetEndpoint, Stamps},
};

}  // namespace
}  // namespace ostrel::server
