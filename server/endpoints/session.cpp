// From the title page to a logged-in player.
#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "data/api/endpoints/account_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "server/api/key_masking.h"
#include "server/api/route.h"
#include "server/rules/new_player.h"
#include "server/rules/videos.h"
#include "server/rules/written_texts.h"
#include "service/core/device_util.h"

namespace ostrel::server {
namespace {

using namespace std::chrono_literals;

// The content is served under any version's name.
constexpr const char* kContentVersion = "1";

// Registrations from one address within the span. Every registration needs no key and makes a
// player, so without a bound a stranger could fill the disk; a player who starts again now and
// then stays well within it.
constexpr std::size_t kMostRegistrations = 10;
constexpr auto kRegistrationSpan = 1h;
// Refused until the span of the oldest has passed; a close-only popup in the client.
constexpr int kTooManyRegistrations = 100003;

struct Registration {
  std::string address;
  std::int64_t at = 0;
  OSTREL_FIELDS(Registration, address, at)
};

// The registrations within the last span, oldest first.
struct RecentRegistrations : BaseModel {
  std::vector<Registration> registrations;
  OSTREL_DERIVED_FIELDS(RecentRegistrations, BaseModel, registrations)
};

// Refuses a registration over the bound, and counts this one. A refused request is undone, so
// only registrations that made a player count.
void CountRegistration(Call& call) {
  const std::int64_t now = call.Now().time_since_epoch().count();
  const std::int64_t span = std::chrono::milliseconds(kRegistrationSpan).count();
  auto& recent = call.World().TableOf<RecentRegistrations>().Single().registrations;
  // One ahead of the clock was counted before the clock was set back.
  std::erase_if(recent,
                [&](const Registration& past) { return past.at <= now - span || past.at > now; });
  const auto fromThere = std::ranges::count(recent, call.clientAddress, &Registration::address);
  if (static_cast<std::size_t>(fromThere) >= kMostRegistrations) {
    const auto oldest = std::ranges::find(recent, call.clientAddress, &Registration::address);
    const DateTime until{std::chrono::milliseconds(oldest->at + span)};
    throw Refusal(kTooManyRegistrations,
                  fmt::format("too many registrations from {}; the next is taken from {}",
                              call.clientAddress, AppliDateTimeUtil::DateTimeTostring(until)));
  }
  recent.push_back({.address = call.clientAddress, .at = now});
}

ResourceVersionResponse GetVersions(Call&, const BaseAppliPostBody&) {
  return {.client_version = {{.clientVersion = DeviceUtil::AppliVersion(),
                              .resourceVersion = kContentVersion,
                              .masterVersion = kContentVersion}}};
}

UserRegisterResponse Register(Call& call, const UserRegisterPostData& body) {
  // Names that are given are bound as an edit binds them: others read them.
  if (!body.nickName.empty()) RequireName(body.nickName, kNickNameLength);
  if (!body.lastName.empty()) RequireName(body.lastName, kPersonalNameLength);
  if (!body.firstName.empty()) RequireName(body.firstName, kPersonalNameLength);
  CountRegistration(call);
  Player& player = CreatePlayer(call);
  UserModel& user = player.User();
  if (!body.lastName.empty()) user.lastName = body.lastName;
  if (!body.firstName.empty()) user.firstName = body.firstName;
  if (!body.nickName.empty()) user.nickName = body.nickName;
  SetUpTutorial(call, user);
  HandOutCommonKey(call, player);
  return {.user = user};
}

UserCreateSessionResponse CreateSession(Call& call, const UserCreateSessionPostData&) {
  HandOutNewSessionKey(call, call.Me());
  call.Me().User().loginAt = call.NowText();
  return {};
}

// The client replaces its stores by these lists, so each must be complete.
UserInfoResponseData GetUserInfo(Call& call, const UserInfoPostData&) {
  Player& me = call.Me();
  UserInfoResponseData answer;
  AddAllRows(me, answer);
  answer.user_deck = me.TableOf<UserDeckModel>().All();
  answer.user_quest_status = me.TableOf<UserQuestStatusModel>().All();
  answer.user_talk = me.TableOf<UserTalkModel>().All();
  answer.user_link = me.TableOf<UserLinkModel>().All();
  answer.mypage_setting = me.TableOf<MypageSettingModel>().Single();
  answer.user_guild = me.TableOf<GuildUserModel>().All();
  answer.user_guild_registration = me.TableOf<GuildUserRegistrationModel>().All();
  answer.user_ad_movie = TodaysVideos(call).All();
  answer.user_challenge_achievement = me.TableOf<UserChallengeAchievementModel>().All();
  answer.user_challenge_achieve_beginner_complete =
      me.TableOf<UserChallengeAchieveBeginnerCompleteModel>().All();
  return answer;
}

const Route kRoutes[] = {
    {kResourceVersionEndpoint, GetVersions, Access::kAnyone},
    {kUserAuthRegisterEndpoint, Register, Access::kAnyone},
    {kUserAuthSessionEndpoint, CreateSession, Access::kPlayer},
    {kUserInfoEndpoint, GetUserInfo},
};

}  // namespace
}  // namespace ostrel::server
