// From the title page to a logged-in player.
#include "data/api/endpoints/account_endpoints.h"
#include "server/api/key_masking.h"
#include "server/api/route.h"
#include "server/rules/new_player.h"
#include "server/rules/videos.h"
#include "service/core/device_util.h"

namespace ostrel::server {
namespace {

// The content is served under any version's name.
constexpr const char* kContentVersion = "1";

ResourceVersionResponse GetVersions(Call&, const BaseAppliPostBody&) {
  return {.client_version = {{.clientVersion = DeviceUtil::AppliVersion(),
                              .resourceVersion = kContentVersion,
                              .masterVersion = kContentVersion}}};
}

UserRegisterResponse Register(Call& call, const UserRegisterPostData& body) {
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
