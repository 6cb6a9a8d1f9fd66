// The channels on which the stores announce their changes. They outlive a reset of the stores.
//
// A store publishes after it has changed, with the rows that it received. The channels of members,
// cards, items, recovery items, select tickets, room items and talk rooms fire on every answer,
// even with no rows; those of the missions only when there are rows.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/base_model.h"
#include "engine/core/reactive_value.h"
#include "engine/core/signal.h"

namespace ostrel {

struct EventBasicUserStatusModel;
struct GuildUserModel;
struct GuildUserRegistrationModel;
struct UserCardModel;
struct UserChallengeAchieveAchievementModel;
struct UserChallengeAchieveBeginnerModel;
struct UserChallengeAchieveDailyModel;
struct UserChallengeAchieveGuideModel;
struct UserChallengeAchieveSpecialModel;
struct UserChallengeAchieveWeeklyModel;
struct UserChallengeAchievementModel;
struct UserCurrencyModel;
struct UserDeckModel;
struct UserItemModel;
struct UserMemberModel;
struct UserMemberVoiceModel;
struct UserRecoveryModel;
struct UserRoomItemModel;
struct UserRoomModel;
struct UserSelectticketModel;
struct UserShopCommonCounterModel;
struct UserTalkModel;
struct UserTalkRoomModel;
namespace RoomInfoUtil {
struct RoomPageInfo;
}

struct ServerObverver {
  template <class Model>
  using RowsSignal = Signal<Rows<Model>>;

  // Most kinds of row have this one channel.
  template <class Model>
  struct Updates {
    static inline RowsSignal<Model> UpdateSubject;
  };

  using UserMember = Updates<UserMemberModel>;
  using UserMemberVoice = Updates<UserMemberVoiceModel>;
  using UserCard = Updates<UserCardModel>;
  using UserDeck = Updates<UserDeckModel>;
  using UserTalkRoom = Updates<UserTalkRoomModel>;
  using UserTalk = Updates<UserTalkModel>;
  using UserChallengeAchieveDaily = Updates<UserChallengeAchieveDailyModel>;
  using UserChallengeAchieveWeekly = Updates<UserChallengeAchieveWeeklyModel>;
  using UserChallengeAchieveGuide = Updates<UserChallengeAchieveGuideModel>;
  using UserChallengeAchieveAchievement = Updates<UserChallengeAchieveAchievementModel>;
  using UserChallengeAchievement = Updates<UserChallengeAchievementModel>;
  using UserChallengeAchieveSpecial = Updates<UserChallengeAchieveSpecialModel>;
  using UserChallengeAchieveBeginner = Updates<UserChallengeAchieveBeginnerModel>;
  using UserGuildMember = Updates<GuildUserModel>;
  using UserGuildRegistration = Updates<GuildUserRegistrationModel>;
  using UserShopCommonCounter = Updates<UserShopCommonCounterModel>;
  using UserRoom = Updates<UserRoomModel>;
  using UserRoomItem = Updates<UserRoomItemModel>;
  using UserRoomPage = Updates<RoomInfoUtil::RoomPageInfo>;
  using UserRecovery = Updates<UserRecoveryModel>;
  using EventBasicUserStatus = Updates<EventBasicUserStatusModel>;

  struct UserItem : Updates<UserItemModel> {
    static ReactiveValue<int> Coin;
  };
  struct UserTicket {
    static Signal<> ObserveUserTicket;
  };
  struct UserSelectticket : Updates<UserSelectticketModel> {
    static Signal<std::vector<std::string>> DeleteSubject;
  };
  struct UserCurrency {
    static ReactiveValue<Row<UserCurrencyModel>> Currency;
  };
  struct UserGuild {
    static Signal<Row<GuildUserModel>> UpdateSubject;
  };
};

}  // namespace ostrel
