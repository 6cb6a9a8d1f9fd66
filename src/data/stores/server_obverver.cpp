/*
 * Defines the channels that are not plain row updates, and clears every channel between runs. The
 * resets in ServerData do not touch them, so listeners stay connected when the stores are
 * replaced.
 */
#include "data/stores/server_obverver.h"

#include "data/api/models/item_models.h"
#include "engine/core/process_state.h"

namespace ostrel {

ReactiveValue<int> ServerObverver::UserItem::Coin(0);
Signal<> ServerObverver::UserTicket::ObserveUserTicket;
Signal<std::vector<std::string>> ServerObverver::UserSelectticket::DeleteSubject;
// Starts with a default row and not with null, so a reader that comes before the first answer
// still finds a row.
ReactiveValue<Row<UserCurrencyModel>> ServerObverver::UserCurrency::Currency(
    MakeRow(UserCurrencyModel()));
Signal<Row<GuildUserModel>> ServerObverver::UserGuild::UpdateSubject;

namespace {

template <class... Channels>
void ClearAll() {
  (Channels::UpdateSubject.Clear(), ...);
}

// A listener of the last run may capture what has died with it.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] {
  using O = ServerObverver;
  // Each type listed must have a signal called UpdateSubject. UserTicket and UserCurrency have
  // none, and signals with other names are cleared one by one below. A new channel has to be added
  // here by hand.
  ClearAll<O::UserMember, O::UserMemberVoice, O::UserCard, O::UserDeck, O::UserTalkRoom,
           O::UserTalk, O::UserChallengeAchieveDaily, O::UserChallengeAchieveWeekly,
           O::UserChallengeAchieveGuide, O::UserChallengeAchieveAchievement,
           O::UserChallengeAchievement, O::UserChallengeAchieveSpecial,
           O::UserChallengeAchieveBeginner, O::UserGuildMember, O::UserGuildRegistration,
           O::UserShopCommonCounter, O::UserRoom, O::UserRoomItem, O::UserRoomPage, O::UserRecovery,
           O::EventBasicUserStatus, O::UserItem, O::UserSelectticket, O::UserGuild>();
  O::UserTicket::ObserveUserTicket.Clear();
  O::UserSelectticket::DeleteSubject.Clear();
  // These two hold a value as well, so they are replaced by fresh ones that start from 0 and from
  // a default row.
  O::UserItem::Coin = ReactiveValue<int>(0);
  O::UserCurrency::Currency = ReactiveValue<Row<UserCurrencyModel>>(MakeRow(UserCurrencyModel()));
});

}  // namespace

}  // namespace ostrel
