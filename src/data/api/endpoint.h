// What the client and the server agree on for every endpoint: its path, and the keys that all
// bodies and answers share. Nothing here or in endpoints/ and models/ knows of the stores.
#pragma once

#include <string>
#include <string_view>

#include "data/api/models/user_models.h"
#include "engine/core/for_each.h"
#include "engine/json/json_type.h"
#include "engine/text/date_format.h"
#include "service/api/api_records.h"

namespace ostrel {

// The rows of the common keys are only named here: an answer holds them by pointer, and
// endpoint.cpp reads them for all, so that a change to one of their models rebuilds what uses it.
struct EventItemModel;
struct RewardModel;
struct UserCardModel;
struct UserChallengeAchieveAchievementModel;
struct UserChallengeAchieveBeginnerModel;
struct UserChallengeAchieveDailyModel;
struct UserChallengeAchieveGuideModel;
struct UserChallengeAchieveWeeklyModel;
struct UserConfirmModel;
struct UserCurrencyModel;
struct UserEmblemModel;
struct UserItemModel;
struct UserMemberModel;
struct UserMusicModel;
struct UserMypageBgModel;
struct UserProfileBgModel;
struct UserRecoveryModel;
struct UserRoomItemModel;
struct UserSelectticketModel;
struct UserStoryMainModel;
struct UserTalkItemModel;
struct UserTalkRoomModel;
struct UserTicketModel;

template <class BodyType, class AnswerType>
struct Endpoint {
  using Body = BodyType;
  using Answer = AnswerType;

  std::string_view path;
};

struct BaseAppliPostBody : BasePostBody {
  std::string playerId;  // Travels empty: the envelope names the player.
  OSTREL_DERIVED_FIELDS(BaseAppliPostBody, BasePostBody, playerId)
};

// The common keys. Any answer may carry any of them; they add or overwrite rows and never drop one.
struct BaseAppliResponse : BaseResponseBody {
  DateTime t;  // The server time of the answer. It is taken from the envelope and is no key.

  UserModel user;
  Rows<UserCurrencyModel> user_currency;
  Rows<UserMemberModel> user_member;
  Rows<UserMusicModel> user_music;
  Rows<UserCardModel> user_card;
  Rows<UserItemModel> user_item;
  Rows<UserRecoveryModel> user_recovery;
  Rows<UserStoryMainModel> user_story_main;
  Rows<UserSelectticketModel> user_selectticket;
  Rows<UserEmblemModel> user_emblem;
  Rows<UserConfirmModel> user_confirm;
  Rows<UserProfileBgModel> user_profile_bg;
  Rows<UserMypageBgModel> user_mypage_bg;
  Rows<UserTicketModel> user_ticket;
  Rows<UserRoomItemModel> user_room_item;
  Rows<UserTalkItemModel> user_talk_item;
  Rows<UserTalkRoomModel> user_talk_room;
  Rows<UserChallengeAchieveDailyModel> user_challenge_achieve_daily;
  Rows<UserChallengeAchieveWeeklyModel> user_challenge_achieve_weekly;
  Rows<UserChallengeAchieveGuideModel> user_challenge_achieve_guide;
  Rows<UserChallengeAchieveAchievementModel> user_challenge_achieve_achievement;
  Rows<UserChallengeAchieveBeginnerModel> user_challenge_achieve_beginner;
  Rows<RewardModel> reward;
  Rows<EventItemModel> user_basic_event_item;
  OSTREL_DERIVED_FIELDS(BaseAppliResponse, BaseResponseBody, user, user_currency, user_member,
                        user_music, user_card, user_item, user_recovery, user_story_main,
                        user_selectticket, user_emblem, user_confirm, user_profile_bg,
                        user_mypage_bg, user_ticket, user_room_item, user_talk_item, user_talk_room,
                        user_challenge_achieve_daily, user_challenge_achieve_weekly,
                        user_challenge_achieve_guide, user_challenge_achieve_achievement,
                        user_challenge_achieve_beginner, reward, user_basic_event_item)
};

}  // namespace ostrel

// Every file that posts a request would compile these lists anew, so endpoint.cpp does it for all.
#define OSTREL_COMMON_ROW_MODELS                                                                   \
  UserCurrencyModel, UserMemberModel, UserMusicModel, UserCardModel, UserItemModel,                \
      UserRecoveryModel, UserStoryMainModel, UserSelectticketModel, UserEmblemModel,               \
      UserConfirmModel, UserProfileBgModel, UserMypageBgModel, UserTicketModel, UserRoomItemModel, \
      UserTalkItemModel, UserTalkRoomModel, UserChallengeAchieveDailyModel,                        \
      UserChallengeAchieveWeeklyModel, UserChallengeAchieveGuideModel,                             \
      UserChallengeAchieveAchievementModel, UserChallengeAchieveBeginnerModel, RewardModel,        \
      EventItemModel
#define OSTREL_DECLARE_ROWS(Model)                               \
  extern template class std::vector<ostrel::Row<ostrel::Model>>; \
  extern template const ostrel::JsonType& ostrel::JsonTypeOf<ostrel::Rows<ostrel::Model>>();
OSTREL_FOR_EACH(OSTREL_DECLARE_ROWS, OSTREL_COMMON_ROW_MODELS)
#undef OSTREL_DECLARE_ROWS
