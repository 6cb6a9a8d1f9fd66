// The endpoints for the account, its session and transfer: paths, bodies and answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/challenge_models.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/home_models.h"
#include "data/api/models/quest_models.h"
#include "data/api/models/shop_models.h"
#include "data/api/models/story_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

struct UserRegisterPostData : BaseAppliPostBody {
  std::string firstName;
  std::string lastName;
  std::string nickName;
  std::string name;
  OSTREL_DERIVED_FIELDS(UserRegisterPostData, BaseAppliPostBody, firstName, lastName, nickName,
                        name)
};
// Builds on BaseResponseBody, so it has no common keys and declares `user` itself. It does not fit
// BaseAppliStandardRequest, whose merge takes a BaseAppliResponse; whoever posts this must store
// the user.
struct UserRegisterResponse : BaseResponseBody {
  UserModel user;
  OSTREL_DERIVED_FIELDS(UserRegisterResponse, BaseResponseBody, user)
};
inline constexpr Endpoint<UserRegisterPostData, UserRegisterResponse> kUserAuthRegisterEndpoint{
    "user/register"};

// Close to the register body but not interchangeable with it: this one has `gender` and no `name`.
struct UserCreateSessionPostData : BaseAppliPostBody {
  std::string firstName;
  std::string lastName;
  std::string nickName;
  int gender = 0;
  OSTREL_DERIVED_FIELDS(UserCreateSessionPostData, BaseAppliPostBody, firstName, lastName, nickName,
                        gender)
};
using UserCreateSessionResponse = BaseAppliResponse;
inline constexpr Endpoint<UserCreateSessionPostData, UserCreateSessionResponse>
    kUserAuthSessionEndpoint{"session/create"};

using UserInfoPostData = BaseAppliPostBody;
// The keys declared here come on top of the common ones, and AnswerMerge::Receive does not touch
// them. A request for this endpoint needs an OnAppliReceiveData handler to store them, which runs
// once the common keys are merged.
struct UserInfoResponseData : BaseAppliResponse {
  Rows<UserDeckModel> user_deck;
  Rows<UserQuestStatusModel> user_quest_status;
  Rows<UserTalkModel> user_talk;
  Rows<UserLinkModel> user_link;
  MypageSettingModel mypage_setting;
  Rows<GuildUserModel> user_guild;
  Rows<GuildUserRegistrationModel> user_guild_registration;
  Rows<UserAdMovieModel> user_ad_movie;
  Rows<UserChallengeAchievementModel> user_challenge_achievement;
  Rows<UserChallengeAchieveBeginnerCompleteModel> user_challenge_achieve_beginner_complete;
  // This list decides which fields are keys. A field declared above but left out here is not read
  // from the answer, as with `t` in BaseAppliResponse.
  OSTREL_DERIVED_FIELDS(UserInfoResponseData, BaseAppliResponse, user_deck, user_quest_status,
                        user_talk, user_link, mypage_setting, user_guild, user_guild_registration,
                        user_ad_movie, user_challenge_achievement,
                        user_challenge_achieve_beginner_complete)
};
// The banner code looks for this path by substring to recognise a full listing. If the path
// changes without that check, missions that were cleared long ago could raise banners.
inline constexpr Endpoint<UserInfoPostData, UserInfoResponseData> kUserInfoEndpoint{"user/info"};

// The answer has the common keys alone, so PostRequestOk suits a caller that needs to know whether
// the deletion was accepted.
inline constexpr Endpoint<BaseAppliPostBody, BaseAppliResponse> kUserDeleteEndpoint{"user/delete"};

struct LinkGetPostData : BaseAppliPostBody {
  int transferType = 0;
  std::string socialId;
  OSTREL_DERIVED_FIELDS(LinkGetPostData, BaseAppliPostBody, transferType, socialId)
};
// The linked player's data has keys of its own, apart from the common `user` and `user_card`. The
// merge therefore leaves it out of the current player's stores, and a caller can show it before
// any transfer.
struct LinkGetResponse : BaseAppliResponse {
  UserModel link_user_info;
  Rows<UserCardModel> link_user_card;
  OSTREL_DERIVED_FIELDS(LinkGetResponse, BaseAppliResponse, link_user_info, link_user_card)
};
inline constexpr Endpoint<LinkGetPostData, LinkGetResponse> kLinkGetEndpoint{"link/get"};

// Also the body of link/transfer, so a field added here is sent to both endpoints.
struct LinkConnectPostData : BaseAppliPostBody {
  int transferType = 0;
  std::string socialId;
  OSTREL_DERIVED_FIELDS(LinkConnectPostData, BaseAppliPostBody, transferType, socialId)
};
// `user_link` is no common key. It is the same key as in the user/info answer, and it takes a
// handler to store it here as well.
struct LinkConnectResponse : BaseAppliResponse {
  Rows<UserLinkModel> user_link;
  OSTREL_DERIVED_FIELDS(LinkConnectResponse, BaseAppliResponse, user_link)
};
inline constexpr Endpoint<LinkConnectPostData, LinkConnectResponse> kLinkConnectEndpoint{
    "link/connect"};

// The link is named by its type alone; unlike connecting, this sends no social id.
struct LinkDisonnectPostData : BaseAppliPostBody {
  int transferType = 0;
  OSTREL_DERIVED_FIELDS(LinkDisonnectPostData, BaseAppliPostBody, transferType)
};
inline constexpr Endpoint<LinkDisonnectPostData, BaseAppliResponse> kLinkDisonnectEndpoint{
    "link/disconnect"};

// The taken-over player is the answer's `user`, and the common block carries that player's key.
using LinkTransferResponse = BaseAppliResponse;
// IsForAnotherPlayer compares only the id in the body, not the one in the answer. With that id
// left empty, a BaseAppliStandardRequest takes in the new player's `user` over the stored one.
inline constexpr Endpoint<LinkConnectPostData, LinkTransferResponse> kLinkTransferEndpoint{
    "link/transfer"};

// Has no common keys, and its entries are held by value in a plain vector instead of Rows.
struct ResourceVersionResponse : BaseResponseBody {
  std::vector<ResourceVersionModel> client_version;
  OSTREL_DERIVED_FIELDS(ResourceVersionResponse, BaseResponseBody, client_version)
};
inline constexpr Endpoint<BaseAppliPostBody, ResourceVersionResponse> kResourceVersionEndpoint{
    "resource/get"};

struct UserConfirmPostData : BaseAppliPostBody {
  std::string type;
  std::string data;
  OSTREL_DERIVED_FIELDS(UserConfirmPostData, BaseAppliPostBody, type, data)
};
// `user_confirm` is a common key, so a row sent back here is stored by the ordinary merge without
// a handler.
inline constexpr Endpoint<UserConfirmPostData, BaseAppliResponse> kUserConfirmEndpoint{
    "confirm/update"};

struct TutorialClearPost : BaseAppliPostBody {
  int tutorialNo = 0;
  OSTREL_DERIVED_FIELDS(TutorialClearPost, BaseAppliPostBody, tutorialNo)
};
using TutorialClearResponse = BaseAppliResponse;
inline constexpr Endpoint<TutorialClearPost, TutorialClearResponse> kTutorialClearEndpoint{
    "tutorial/clear"};

struct LogBgmDownloadPost : BaseAppliPostBody {
  // Wider than the other numbers of this body; keep it at 64 bits when filling it.
  std::int64_t downloadTime = 0;
  int bgmId = 0;
  int bgmNum = 0;
  int type = 0;
  OSTREL_DERIVED_FIELDS(LogBgmDownloadPost, BaseAppliPostBody, downloadTime, bgmId, bgmNum, type)
};
inline constexpr Endpoint<LogBgmDownloadPost, BaseAppliResponse> kLogBgmDownloadEndpoint{"log/bgm"};

}  // namespace ostrel
