// The endpoints for profiles: paths, bodies and answers.
#pragma once

#include <string>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/challenge_models.h"
#include "data/api/models/guild_models.h"
#include "data/api/models/quest_models.h"
#include "data/api/models/story_models.h"
#include "data/api/models/user_models.h"

namespace ostrel {

// Ties each profile path to the body it posts and the answer it gets, so that picking an endpoint
// constant fixes both types at compile time. Loading a profile brings back rows of many kinds,
// while each edit sends one small body and gets a plain BaseAppliResponse, with no field of its
// own for the edited value. Every body names its fields twice, as members and in
// OSTREL_DERIVED_FIELDS, and the two lists have to stay in step. The constants are inline, so all
// sources that include the header share one object.
struct ProfileInfoPost : BaseAppliPostBody {
  std::string targetPlayerId;
  OSTREL_DERIVED_FIELDS(ProfileInfoPost, BaseAppliPostBody, targetPlayerId)
};
struct ProfileInfoResponse : BaseAppliResponse {
  // Held by value, unlike the Rows below, so it exists even before an answer is read in. Copying
  // the response copies it, while the rows stay shared.
  UserModel profile_user;
  Rows<UserCardModel> profile_user_card;
  // A number of its own, not worked out from profile_user_card. Don't use the size of that list in
  // its place, as nothing here ties the two together.
  int profileUserCardCount = 0;
  Rows<UserMemberModel> profile_user_member;
  Rows<UserMusicModel> profile_user_music;
  Rows<UserStoryMainModel> profile_user_story_main;
  Rows<UserMemberVoiceModel> profile_user_member_voice;
  Rows<UserChallengeAchievementModel> profile_user_challenge_achievement;
  Rows<GuildUserModel> profile_user_guild;
  OSTREL_DERIVED_FIELDS(ProfileInfoResponse, BaseAppliResponse, profile_user, profile_user_card,
                        profileUserCardCount, profile_user_member, profile_user_music,
                        profile_user_story_main, profile_user_member_voice,
                        profile_user_challenge_achievement, profile_user_guild)
};
inline constexpr Endpoint<ProfileInfoPost, ProfileInfoResponse> kProfileInfoEndpoint{
    "profile/info"};

struct ProfileEditNamePostData : BaseAppliPostBody {
  std::string nickName;
  std::string firstName;
  std::string lastName;
  OSTREL_DERIVED_FIELDS(ProfileEditNamePostData, BaseAppliPostBody, nickName, firstName, lastName)
};
inline constexpr Endpoint<ProfileEditNamePostData, BaseAppliResponse> kProfileEditNameEndpoint{
    "profile/edit/name"};

struct ProfileEditCardPostData : BaseAppliPostBody {
  // One text in spite of the plural name, so the caller has to join the cards into it before
  // posting.
  std::string profileCards;
  OSTREL_DERIVED_FIELDS(ProfileEditCardPostData, BaseAppliPostBody, profileCards)
};
inline constexpr Endpoint<ProfileEditCardPostData, BaseAppliResponse> kProfileEditCardEndpoint{
    "profile/edit/card"};

struct ProfileEditIntroductionPost : BaseAppliPostBody {
  std::string introduction;
  OSTREL_DERIVED_FIELDS(ProfileEditIntroductionPost, BaseAppliPostBody, introduction)
};
using ProfileEditIntroductionResponse = BaseAppliResponse;
inline constexpr Endpoint<ProfileEditIntroductionPost, ProfileEditIntroductionResponse>
    kProfileEditIntroductionEndpoint{"profile/edit/introduction"};

struct ProfileEditBirthdayPost : BaseAppliPostBody {
  // Not the same request as BirthdayRegisterPostData, which posts a field of the same name to
  // birthday/register.
  std::string birthday;
  OSTREL_DERIVED_FIELDS(ProfileEditBirthdayPost, BaseAppliPostBody, birthday)
};
inline constexpr Endpoint<ProfileEditBirthdayPost, BaseAppliResponse> kProfileEditBirthdayEndpoint{
    "profile/edit/birthday"};

struct ProfileEditFavoriteMemberGroupPost : BaseAppliPostBody {
  // Text, whereas bgId and emblemId are numbers, so an id held as an int has to be converted
  // first.
  std::string favoriteMemberGroup;
  OSTREL_DERIVED_FIELDS(ProfileEditFavoriteMemberGroupPost, BaseAppliPostBody, favoriteMemberGroup)
};
using ProfileEditFavoriteMemberGroupResponse = BaseAppliResponse;
inline constexpr Endpoint<ProfileEditFavoriteMemberGroupPost,
                          ProfileEditFavoriteMemberGroupResponse>
    kProfileEditFavoriteMemberGroupEndpoint{"profile/edit/favorite/member/group"};

struct ProfileEditFavoriteMusicPost : BaseAppliPostBody {
  std::string favoriteMusic;
  OSTREL_DERIVED_FIELDS(ProfileEditFavoriteMusicPost, BaseAppliPostBody, favoriteMusic)
};
using ProfileEditFavoriteMusicResponse = BaseAppliResponse;
inline constexpr Endpoint<ProfileEditFavoriteMusicPost, ProfileEditFavoriteMusicResponse>
    kProfileEditFavoriteMusicEndpoint{"profile/edit/favorite/music"};

struct ProfileEditTwitterPost : BaseAppliPostBody {
  std::string twitterId;
  OSTREL_DERIVED_FIELDS(ProfileEditTwitterPost, BaseAppliPostBody, twitterId)
};
inline constexpr Endpoint<ProfileEditTwitterPost, BaseAppliResponse> kProfileEditTwitterEndpoint{
    "profile/edit/twitter"};

struct ProfileEditBgPost : BaseAppliPostBody {
  int bgId = 0;
  OSTREL_DERIVED_FIELDS(ProfileEditBgPost, BaseAppliPostBody, bgId)
};
inline constexpr Endpoint<ProfileEditBgPost, BaseAppliResponse> kProfileEditBgEndpoint{
    "profile/edit/bg"};

// One post sets one place, so changing both emblems takes two. Both fields are ints, and swapping
// them would still compile.
struct EmblemUpdatePost : BaseAppliPostBody {
  int index = 0;  // Which of the two emblem places.
  int emblemId = 0;
  OSTREL_DERIVED_FIELDS(EmblemUpdatePost, BaseAppliPostBody, index, emblemId)
};
inline constexpr Endpoint<EmblemUpdatePost, BaseAppliResponse> kEmblemUpdateEndpoint{
    "emblem/update"};

// The enum travels as a plain int, so this type also accepts numbers outside
// SnsFollowRequest::Type.
struct SnsFollowPost : BaseAppliPostBody {
  int typeId = 0;  // An SnsFollowRequest::Type.
  OSTREL_DERIVED_FIELDS(SnsFollowPost, BaseAppliPostBody, typeId)
};
using SnsFollowResponse = BaseAppliResponse;
inline constexpr Endpoint<SnsFollowPost, SnsFollowResponse> kSnsFollowEndpoint{"sns/follow"};

}  // namespace ostrel
