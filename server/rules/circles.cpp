/*
 * Builds the sample circles on first use and answers the questions about membership that other
 * circle code shares. EnsureCircles creates a player for each bot, joins the members to their
 * circles and notes the ids in one CircleWorld row, on which IsBot and CircleApplicants depend.
 * Membership is read from the rows of the world's table, where only joined rows count. Experience
 * passes through AddCircleExp, which also raises the level and writes the rank-up notice.
 */
#include "server/rules/circles.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/circles.h"
#include "data/master/guild_tables.h"
#include "server/api/call.h"
#include "server/rules/new_player.h"

namespace ostrel::server {
namespace {

using Position = AppliEnum::GuildPosition;

// The last field may be left out of an entry, which then has an empty emblem.
struct BotMember {
  const char* nickName;
  const char* introduction;
  int cardId;
  int rank;
  Position role;
  const char* emblem = "";
};

// `viewId` is the key by which JoinSampleCircle finds the circle again. `exp` is the circle's own
// starting total and is not the sum of what its members are given.
struct BotCircle {
  const char* viewId;
  const char* name;
  const char* description;
  int policyId;
  AppliEnum::GuildJoiningType joining;
  int exp;
  std::vector<BotMember> members;
};

// Built on the first call and kept, so the reference that is returned stays valid.
const std::vector<BotCircle>& SampleCircles() {
  static const std::vector<BotCircle> circles = {
      {"10000101",
       "星見台の夜ふかし組",
       "ライブ帰りにゆるく集まるサークルです。\n夜11時ごろがいちばんにぎやか！",
       1,
       AppliEnum::GuildJoiningType::FREE,
       260,
       {{"ななせ", "夜型プロデューサーです。", 404102, 12, Position::LEADER},
        {"こはく", "星座のお話が好き。", 303110, 8, Position::SUB_LEADER},
        {"るり", "スローテンポの曲が得意です。", 303105, 5, Position::MEMBER},
        {"つむぎ", "衣装集めが趣味。", 202107, 3, Position::MEMBER}}},
      {"10000102",
       "朝焼けプロデュース部",
       "イベントランキング上位を本気で狙います。\n毎日ログインできる方を歓迎します。",
       2,
       AppliEnum::GuildJoiningType::APPROVAL,
       1200,
       {{"かなた", "目指せ全曲フルコンボ。", 404108, 22, Position::LEADER},
        {"しおん", "イベントは毎回完走。", 303111, 18, Position::SUB_LEADER},
        {"ゆい", "朝活ライブ派です。", 202101, 11, Position::MEMBER},
        {"まひる", "お昼休みにプレイしています。", 303107, 9, Position::MEMBER},
        {"りん", "よろしくお願いします！", 202109, 6, Position::MEMBER}}},
      {"10000103",
       "はじめてさん歓迎サークル",
       "はじめたばかりの方、大歓迎です。\nわからないことは何でも聞いてください。",
       3,
       AppliEnum::GuildJoiningType::FREE,
       40,
       {{"ももか", "のんびり教えます。", 202112, 15, Position::LEADER}}},
      {"10000104",
       "フルコンボ研究会",
       "難しい譜面の攻略を話し合うサークル。\n参加は承認制です。",
       2,
       AppliEnum::GuildJoiningType::APPROVAL,
       3700,
       {{"いぶき", "HARDを極めたい。", 404101, 28, Position::LEADER},
        {"さく", "スライドが得意。", 404104, 24, Position::SUB_LEADER},
        {"れい", "リズム感には自信あり。", 303112, 20, Position::SUB_LEADER}}},
      {"10000105",
       "日曜ゆるっと会",
       "週末だけ集まるゆるいサークルです。\n雑談も大歓迎！",
       5,
       AppliEnum::GuildJoiningType::FREE,
       610,
       {{"ちせ", "日曜日はライブの日。", 101101, 7, Position::LEADER},
        {"なぎ", "お茶を飲みながら遊んでいます。", 101102, 4, Position::MEMBER}}},
      {"10000106",
       "宵の天文部",
       "ライブのあとに星を見に行くサークルです。\n夜空の話ならいつでもどうぞ。",
       5,
       AppliEnum::GuildJoiningType::FREE,
       90,
       {{"あまね", "天体観測が趣味です。", 303102, 10, Position::LEADER}}},
  };
  return circles;
}

// The circle that they make is in no sample circle, so that they can ask to join the player's.
const BotMember kApplicants[] = {
    {"みお", "サークルを探しています！", 202106, 4, Position::MEMBER},
    {"ひなた", "毎日遊んでいます。", 202110, 6, Position::MEMBER},
};

// What a month's member of the sample world has done for the circle.
constexpr int kSampleMemberExp = 600;

// `botIds` holds every sample player, applicants included; `applicantIds` repeats those who were
// put in no circle.
struct CircleWorld : BaseModel {
  bool isMade = false;
  std::vector<std::string> applicantIds;
  std::vector<std::string> botIds;
  OSTREL_DERIVED_FIELDS(CircleWorld, BaseModel, isMade, applicantIds, botIds)
};

// Creates a full player through the same path as CreatePlayer's other uses and then overwrites the
// profile. The player joins nothing here; that is left to the caller.
std::string MakeBot(Call& call, const BotMember& bot) {
  Player& player = CreatePlayer(call);
  UserModel& user = player.User();
  user.nickName = bot.nickName;
  user.introduction = bot.introduction;
  user.rank = bot.rank;
  user.emblem1 = bot.emblem;
  // A card id and a 0 joined by an underscore, for example `404102_0`.
  user.profileCards = fmt::format("{}_0", bot.cardId);
  // Without this entry IsBot would take the player for a real one, and the trade rules would wait
  // for an answer from nobody.
  call.World().TableOf<CircleWorld>().Single().botIds.push_back(player.Id());
  return player.Id();
}

// Adds the row without looking for an earlier membership, and changes neither `numPeople` nor the
// circle's experience. Callers must see to both the check and the head count.
void Join(Call& call, const std::string& guildId, const std::string& playerId, Position role,
          const std::string& at, int exp) {
  auto& row = call.World().TableOf<GuildUserModel>().Add();
  row.guildId = guildId;
  row.playerId = playerId;
  row.roleId = static_cast<int>(role);
  row.status = GuildUserModel::kJoined;
  row.attendedAt = at;
  row.exp = exp;
}

}  // namespace

// Has to run before real activities are written, because it empties the whole activity table at
// the end. Later calls return at once.
void EnsureCircles(Call& call) {
  CircleWorld& world = call.World().TableOf<CircleWorld>().Single();
  if (world.isMade) return;
  // Set before the work starts, so a nested call during the creation of the bots would return
  // instead of making the circles twice.
  world.isMade = true;
  // What the bots are granted is no part of the asker's answer.
  Player* asker = call.HasMe() ? &call.Me() : nullptr;
  // A full copy, put back at the end, so that anything added to the call's rewards while the bots
  // are created is dropped.
  Rows<RewardModel> askersRewards = call.rewards;
  const std::string since = AppliDateTimeUtil::DateTimeTostring(call.Now() - std::chrono::days(30));
  for (const BotCircle& sample : SampleCircles()) {
    auto& circle = call.World().TableOf<GuildModel>().Add();
    circle.guildViewId = sample.viewId;
    circle.name = sample.name;
    circle.description = sample.description;
    circle.policyId = sample.policyId;
    circle.joiningId = static_cast<int>(sample.joining);
    circle.status = CircleRule::kActive;
    // The starting level from which AddCircleExp climbs, so it must be set first.
    circle.levelId = 1;
    AddCircleExp(call, circle, sample.exp);
    for (const BotMember& member : sample.members) {
      // What each has done for the circle, more for the longer-serving.
      Join(call, circle.id, MakeBot(call, member), member.role, since, member.rank * 120 + 40);
    }
    // Set from the list, since Join does not count. It must equal the number of joined rows.
    circle.numPeople = static_cast<int>(sample.members.size());
  }
  for (const BotMember& applicant : kApplicants) {
    world.applicantIds.push_back(MakeBot(call, applicant));
  }
  // The rank-ups of the sample circles happened long ago.
  call.World().TableOf<GuildActivityModel>().Clear();
  // Creating players can change whom the call acts for, so the asker is restored. A call that had
  // no player has nobody to restore.
  if (asker) call.ActAs(*asker);
  call.rewards = std::move(askersRewards);
}

// Does nothing for a player who is already in a circle or for an unknown view id. The circles are
// made first, or there would be none to find.
void JoinSampleCircle(Call& call, const std::string& viewId, const std::string& playerId) {
  EnsureCircles(call);
  if (MembershipOf(call, playerId)) return;
  for (const auto& circle : call.World().TableOf<GuildModel>().All()) {
    if (circle->guildViewId != viewId) continue;
    const std::string since =
        AppliDateTimeUtil::DateTimeTostring(call.Now() - std::chrono::days(30));
    // The contribution goes to the member's row alone; the circle's total does not rise by it.
    Join(call, circle->id, playerId, Position::MEMBER, since, kSampleMemberExp);
    ++circle->numPeople;
    return;
  }
}

// Returns the ids stored by EnsureCircles, so the list is empty until that has run.
std::vector<std::string> CircleApplicants(Call& call) {
  return call.World().TableOf<CircleWorld>().Single().applicantIds;
}

// Before EnsureCircles has run the list is empty and everyone counts as a real player.
bool IsBot(Call& call, const std::string& playerId) {
  const auto& bots = call.World().TableOf<CircleWorld>().Single().botIds;
  return std::ranges::find(bots, playerId) != bots.end();
}

// Belongs to the player the call acts for, so the call must have one.
CircleStanding& StandingOf(Call& call) {
  return call.Me().TableOf<CircleStanding>().Single();
}

// Rows of circles that the player has left stay in the table, so the status has to be checked as
// well as the id. The first joined row is returned, which relies on a player having no more than
// one.
Row<GuildUserModel> MembershipOf(Call& call, const std::string& playerId) {
  for (const auto& row : call.World().TableOf<GuildUserModel>().All()) {
    if (row->playerId == playerId && row->IsJoin()) return row;
  }
  return nullptr;
}

Row<GuildUserModel> MyMembership(Call& call) {
  return MembershipOf(call, call.Me().Id());
}

GuildUserModel& RequireMembership(Call& call) {
  const auto membership = MyMembership(call);
  // A circle refusal: one who was expelled meanwhile is told so without an error.
  if (!membership) throw Refusal(CircleRule::kRefused, "the player is in no circle");
  return *membership;
}

Row<GuildModel> CircleOf(Call& call, const std::string& guildId) {
  const auto circle = call.World().TableOf<GuildModel>().Find(guildId);
  // Unknown and dissolved circles give the same null, so callers need only one check.
  return circle && circle->status == CircleRule::kActive ? circle : nullptr;
}

Rows<GuildUserModel> MembersOf(Call& call, const std::string& guildId) {
  Rows<GuildUserModel> members;
  for (const auto& row : call.World().TableOf<GuildUserModel>().All()) {
    if (row->guildId == guildId && row->IsJoin()) members.push_back(row);
  }
  // Sorts by ascending role id. The sort is stable, so members of equal role keep the order in
  // which their rows were added.
  std::ranges::stable_sort(members, {}, [](const auto& row) { return row->roleId; });
  return members;
}

Rows<UserModel> UsersOf(Call& call, const std::vector<std::string>& playerIds) {
  Rows<UserModel> users;
  for (const std::string& id : playerIds) {
    // Unknown ids are skipped, so the result can be shorter than the input and must not be matched
    // to it by position. Each row is a copy, and changing it leaves the player as she was.
    if (Player* player = call.FindPlayer(id)) users.push_back(MakeRow(UserModel(player->User())));
  }
  return users;
}

void AddActivity(Call& call, const std::string& guildId, int activityId,
                 const std::string& targetPlayerId, const std::string& actionPlayerId,
                 const std::string& targetGeneralId) {
  auto& activity = call.World().TableOf<GuildActivityModel>().Add();
  activity.guildId = guildId;
  activity.activityId = activityId;
  activity.targetPlayerId = targetPlayerId;
  activity.actionPlayerId = actionPlayerId;
  activity.targetGeneralId = targetGeneralId;
  activity.actionAt = call.NowText();
}

// The level only rises: a lower result from the table is ignored.
void AddCircleExp(Call& call, GuildModel& circle, int exp) {
  circle.exp += exp;
  // The first level whose threshold the circle has not reached; past the last, the last.
  int level = circle.levelId;
  // Relies on the rows coming in ascending order. If levels 1, 2 and 3 had thresholds of 100, 300
  // and 600, a total of 260 would pass the first and stop at level 2, while 700 would end at 3.
  for (const auto& row : MasterDataAccessor::guildLevel.All()) {
    level = row->id;
    if (circle.exp < row->totalExperience) break;
  }
  // A gain that passes several thresholds at once writes a single notice.
  if (level > circle.levelId) {
    circle.levelId = level;
    AddActivity(call, circle.id, CircleRule::kRankUp, "");
  }
}

// Adds the same amount to both totals, so use this and not AddCircleExp when a member earned the
// experience. The member must belong to the circle passed in, which is not checked.
void Contribute(Call& call, GuildModel& circle, GuildUserModel& member, int exp) {
  member.exp += exp;
  AddCircleExp(call, circle, exp);
}

}  // namespace ostrel::server
