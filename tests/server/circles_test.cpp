/*
 * Posts circle requests as one logged-in player and checks the answers, the refusal codes and what
 * later requests then show. State carries over between the posts of a test: joining, leaving,
 * founding and approving each change what the next request may do, so the order of the steps
 * matters. Waits are made by moving the clock forward with Time::SkipWallClock. The fixture's
 * helpers turn a refused post into its result code and read circles and notices back through the
 * endpoints, so effects are checked as a client would see them.
 */
#include <algorithm>
#include <chrono>

#include "data/api/endpoints/guild_endpoints.h"
#include "data/api/endpoints/profile_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "server/rules/sample_players.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using namespace std::chrono;

class CircleServer : public ServerTest {
 protected:
  void SetUp() override { LogIn(); }

  // 0 for a success; a refusal carries no body.
  template <class Body, class Answer>
  int CodeOf(const Endpoint<Body, Answer>& endpoint, std::type_identity_t<Body> body = {}) {
    // A refused post gives null, and its refusal is then the newest entry of apiErrors. The
    // type_identity_t keeps the body out of template deduction, so a caller can pass a braced list
    // such as {.guildId = id} and the endpoint alone settles its type.
    return Post(endpoint, std::move(body)) ? 0 : apiErrors.back().resultCode;
  }

  // Posts the list afresh on each call, so a row fetched earlier keeps its old numbers and can be
  // compared with a new one. The match is on the whole name, and null means that no listed circle
  // has it.
  Row<GuildModel> CircleNamed(const std::string& name) {
    const auto list = Post(kGuildListEndpoint, {.policyIds = {1, 2, 3, 4, 5}});
    const auto found =
        std::ranges::find_if(list->guild, [&](const auto& c) { return c->name == name; });
    return found == list->guild.end() ? nullptr : *found;
  }

  // Asking uses the notices up: a second call in the same test finds none, so each call must be
  // counted as a step.
  std::vector<int> NoticesAtHome() {
    std::vector<int> ids;
    const auto answer = Post(kGuildHomeNotificationEndpoint);
    for (const auto& row : answer->guild_activity) ids.push_back(row->activityId);
    return ids;
  }
};

TEST_F(CircleServer, TheSearchNarrowsByEveryCondition) {
  // Names keep the order of the answer, so the comparisons below check the order as well as the
  // choice.
  const auto names = [&](GuildListPostData body) {
    std::vector<std::string> found;
    const auto answer = Post(kGuildListEndpoint, body);
    for (const auto& circle : answer->guild) found.push_back(circle->name);
    return found;
  };
  EXPECT_EQ(names({.policyIds = {1, 2, 3, 4, 5}}).size(), 6u);
  EXPECT_TRUE(names({}).empty()) << "no policy chosen finds none";
  EXPECT_EQ(names({.policyIds = {1, 2, 3, 4, 5}, .joiningId = 2}),
            (std::vector<std::string>{"朝焼けプロデュース部", "フルコンボ研究会"}));
  // The conditions add up: a circle needs the text in its name and also one of the two policies.
  EXPECT_EQ(names({.searchText = "会", .policyIds = {2, 5}}),
            (std::vector<std::string>{"フルコンボ研究会", "日曜ゆるっと会"}));
  // The same policies alone gave six circles, so it is the people range that empties this answer.
  EXPECT_EQ(names({.policyIds = {1, 2, 3, 4, 5}, .numPeopleRangeId = 2}).size(), 0u);
}

// Memberships belong to the world: a profile finds the circle of the player that it shows, and
// whoever looks at it may read that circle.
TEST_F(CircleServer, AProfileNamesTheCircleOfWhomeverItShows) {
  // The id is read inside OnServer, because SamplePlayers needs a Call, and is copied out for the
  // posts that follow.
  std::string sample;
  OnServer([&](Call& call) { sample = SamplePlayers(call).front()->Id(); });
  const auto hers = Post(kProfileInfoEndpoint, {.targetPlayerId = sample});
  ASSERT_EQ(hers->profile_user_guild.size(), 1u);
  const auto circle = Post(kGuildDetailEndpoint, {.guildId = hers->profile_user_guild[0]->guildId});
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->guild.front()->name, "フルコンボ研究会");
  EXPECT_EQ(circle->guild.front()->numPeople, 4);

  // The caller's profile is asked for before and after the join, so the row found later must come
  // from that join.
  EXPECT_TRUE(Post(kProfileInfoEndpoint, {.targetPlayerId = ""})->profile_user_guild.empty());
  const auto chosen = CircleNamed("星見台の夜ふかし組");
  ASSERT_TRUE(Post(kGuildApplyEndpoint, {.guildId = chosen->id}));
  const auto mine = Post(kProfileInfoEndpoint, {.targetPlayerId = ""});
  ASSERT_EQ(mine->profile_user_guild.size(), 1u);
  EXPECT_EQ(mine->profile_user_guild[0]->guildId, chosen->id);
}

TEST_F(CircleServer, LeavingBarsJoiningAndFoundingForADay) {
  const auto circle = CircleNamed("星見台の夜ふかし組");
  const auto joined = Post(kGuildApplyEndpoint, {.guildId = circle->id});
  ASSERT_TRUE(joined);
  ASSERT_EQ(joined->user_guild.size(), 1u);
  EXPECT_TRUE(joined->user_guild.front()->IsJoin());
  // The earlier row still holds the count from before the join.
  EXPECT_EQ(CircleNamed("星見台の夜ふかし組")->numPeople, circle->numPeople + 1);

  const auto left = Post(kGuildLeaveEndpoint);
  ASSERT_TRUE(left);
  EXPECT_TRUE(left->user_guild.empty());
  const std::string releaseAt = Post(kGuildCheckLimitEndpoint)->release_at;
  EXPECT_EQ(AppliDateTimeUtil::StringToDateTime(releaseAt) - AppliDateTimeUtil::GetServerDateTime(),
            hours(24));
  // Joining and founding are refused with the same code while the bar lasts.
  EXPECT_EQ(CodeOf(kGuildApplyEndpoint, {.guildId = circle->id}), 603001);
  EXPECT_EQ(CodeOf(kGuildCreateEndpoint,
                   {.name = "夜", .policyId = 1, .joiningId = 1, .description = "よろしく"}),
            603001);
  // One second beyond the day passes release_at itself, so the result does not hang on how the
  // exact moment is treated.
  Time::SkipWallClock(hours(24) + seconds(1));
  EXPECT_EQ(CodeOf(kGuildApplyEndpoint, {.guildId = circle->id}), 0);
}

TEST_F(CircleServer, ALeaderRunsTheCircleAndTheAnswerNamesTheCaller) {
  const auto made =
      Post(kGuildCreateEndpoint,
           {.name = "夜明けの会", .policyId = 3, .joiningId = 2, .description = "ようこそ"});
  ASSERT_TRUE(made);
  EXPECT_TRUE(Post(kGuildApplyListEndpoint)->user_guild_registration.empty())
      << "a new circle has no applications";
  Time::SkipWallClock(minutes(10));
  const auto applications = Post(kGuildApplyListEndpoint);
  ASSERT_EQ(applications->user_guild_registration.size(), 2u) << "the seekers ask later";
  ASSERT_EQ(applications->user_info.size(), 2u);
  // Both rows are kept, since their ids decide the applications and their player ids name the
  // members in the role changes.
  const auto first = applications->user_guild_registration[0];
  const auto second = applications->user_guild_registration[1];
  // The founder counts as the first member, so one approval makes two.
  EXPECT_EQ(Post(kGuildApplyDecideEndpoint, {.RegistrationId = first->id, .Approval = true})
                ->guild.front()
                ->numPeople,
            2);
  // The approval used the application up, so deciding it again is refused.
  EXPECT_EQ(CodeOf(kGuildApplyDecideEndpoint, {.RegistrationId = first->id, .Approval = true}),
            603000);
  ASSERT_TRUE(Post(kGuildApplyDecideEndpoint, {.RegistrationId = second->id, .Approval = true}));

  const auto appointed =
      Post(kGuildChangeRoleEndpoint, {.targetPlayerId = first->playerId, .roleId = 2});
  ASSERT_TRUE(appointed);
  ASSERT_EQ(appointed->user_guild.size(), 1u);
  // The answer holds the leader's row, not the row of the member who was given role 2, so the role
  // here is still 1.
  EXPECT_EQ(appointed->user_guild.front()->roleId, 1) << "the caller's own row";
  const auto handedOver =
      Post(kGuildChangeRoleEndpoint, {.targetPlayerId = second->playerId, .roleId = 1});
  // Handing role 1 to another member takes it from the caller, who drops to role 3 in the same
  // step.
  EXPECT_EQ(handedOver->user_guild.front()->roleId, 3);
  EXPECT_EQ(CodeOf(kGuildExpulsionEndpoint, {.targetPlayerId = first->playerId}), 603000)
      << "no longer the leader";
  EXPECT_EQ(CodeOf(kGuildDeleteEndpoint), 603000);
}

// A name of 100,000 characters was stored, and sent to every player who listed circles.
TEST_F(CircleServer, ANameAndADescriptionAreBoundAsAPlayersNameAndIntroductionAre) {
  // The count is of pieces, not bytes: twelve times "夜" is 36 bytes of UTF-8.
  const auto repeated = [](std::string_view piece, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += piece;
    return text;
  };
  // These are the longest name and description that are accepted; one more character in either is
  // refused with 100001.
  const std::string longest = repeated("夜", 12);
  const std::string description = repeated("よ", 100);
  // The accepted case must stay last: it founds the circle that the edits below work on, while
  // every case before it must leave the player without one.
  const struct {
    std::string name;
    std::string description;
    int code;
  } cases[] = {
      {repeated("夜", 13), "よろしく", 100001},
      {repeated("夜", 100'000), "よろしく", 100001},
      {"夜明け", description + "よ", 100001},
      {"夜明け\U0001F319", "よろしく", 100001},
      {"運営公式の会", "よろしく", 610001},
      {"夜明け", "", 100001},
      // Names that show nothing, or show other than they are.
      {repeated("\u200B", 10), "よろしく", 100001},
      {repeated("\u3000", 10), "よろしく", 100001},
      {std::string("夜\0明け", 8), "よろしく", 100001},
      {"夜明け\u202E", "よろしく", 100001},
      {longest, description, 0},
  };
  // The failure message shows 40 bytes of the name at most, as one of the names is 300,000 bytes
  // long.
  for (const auto& [name, text, code] : cases) {
    EXPECT_EQ(CodeOf(kGuildCreateEndpoint,
                     {.name = name, .policyId = 1, .joiningId = 1, .description = text}),
              code)
        << name.substr(0, 40);
  }
  // The first refusal belongs to the name of 13 characters, so a message about length is compared
  // with a message about length.
  const std::string refusal = apiErrors.at(0).errorMessage;
  EXPECT_EQ(CodeOf(kProfileEditNameEndpoint,
                   {.nickName = repeated("夜", 11), .firstName = "夜", .lastName = "夜"}),
            100001);
  EXPECT_EQ(apiErrors.back().errorMessage, refusal) << "as a player's name is refused";

  // Each pair spoils one field and leaves the other acceptable, so the refusal can be put down to
  // the spoiled one.
  for (const auto& [name, text] :
       {std::pair(longest + "夜", description), std::pair(longest, description + "よ"),
        std::pair(repeated("\u3000", 3), description),
        std::pair(std::string("夜\u200F明け"), description)}) {
    EXPECT_EQ(CodeOf(kGuildEditEndpoint,
                     {.name = name, .policyId = 1, .joiningId = 1, .description = text}),
              100001);
  }
  EXPECT_EQ(CodeOf(kGuildEditEndpoint,
                   {.name = "夜明け", .policyId = 1, .joiningId = 1, .description = "ようこそ"}),
            0);
  ASSERT_TRUE(CircleNamed("夜明け"));
  EXPECT_EQ(CircleNamed("夜明け")->description, "ようこそ");
}

TEST_F(CircleServer, NoticesAreToldOnceAndARankUpComesWithANewMember) {
  const auto circle = CircleNamed("星見台の夜ふかし組");
  ASSERT_TRUE(Post(kGuildApplyEndpoint, {.guildId = circle->id}));
  // The row fetched before the join holds the old level, and this one new member lifts it by one.
  EXPECT_EQ(Post(kGuildDetailEndpoint, {.guildId = circle->id})->guild.front()->levelId,
            circle->levelId + 1);
  // The join itself was answered on the spot, and no notice tells of it again.
  EXPECT_EQ(NoticesAtHome(), (std::vector<int>{5}));
  // Once told at home, the notice comes neither there again nor at the other notification
  // endpoint.
  EXPECT_TRUE(NoticesAtHome().empty());
  EXPECT_TRUE(Post(kGuildTopNotificationEndpoint)->guild_activity.empty());
}

TEST_F(CircleServer, TheBonusPaysOnceADay) {
  ASSERT_TRUE(Post(kGuildApplyEndpoint, {.guildId = CircleNamed("はじめてさん歓迎サークル")->id}));
  EXPECT_FALSE(Post(kGuildBonusEndpoint)->reward.empty());
  // A second request on the same day is still answered, only with an empty reward, and is not a
  // refusal.
  EXPECT_TRUE(Post(kGuildBonusEndpoint)->reward.empty());
  // A full 24 hours reaches the next day whatever the hour at which the test runs.
  Time::SkipWallClock(hours(24));
  EXPECT_FALSE(Post(kGuildBonusEndpoint)->reward.empty());
}

}  // namespace
}  // namespace ostrel::server
