/*
 * Defines the slots that hold the player's stores and the two resets that fill them. Nothing is
 * built until a slot is first read or a reset is called; either way all the stores are made
 * together. A reset swaps in new store objects and does not empty the old ones, so pointers taken
 * earlier still see the old contents. The includes are needed because building a store takes its
 * full class, which the header only names.
 */
#include "data/stores/server_data.h"

#include "data/common/appli_date_time_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/event_stores.h"
#include "data/stores/guild_stores.h"
#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/room_stores.h"
#include "data/stores/shop_stores.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_birthday.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "data/stores/user_link.h"
#include "data/stores/user_setting.h"
#include "engine/core/process_state.h"

namespace ostrel {

// A slot starts as an empty pointer and is set up before any code runs, so an initializer in
// another file already finds it valid. A new kind of store needs its class named and its slot
// declared in the header, its definition here and a place in the list in Reset. Without that last
// step the slot would stay empty and Get would return null even after filling the others.
ServerData::Slot<UserInfo> ServerData::userInfo;
ServerData::Slot<UserLink> ServerData::userLink;
ServerData::Slot<UserSetting> ServerData::userSetting;
ServerData::Slot<UserBirthday> ServerData::userBirthday;
ServerData::Slot<UserMember> ServerData::userMember;
ServerData::Slot<UserMemberVoice> ServerData::userMemberVoice;
ServerData::Slot<UserMusic> ServerData::userMusic;
ServerData::Slot<UserMusicReleased> ServerData::userMusicReleased;
ServerData::Slot<UserCard> ServerData::userCard;
ServerData::Slot<UserDeck> ServerData::userDeck;
ServerData::Slot<UserItem> ServerData::userItem;
ServerData::Slot<UserCurrency> ServerData::userCurrency;
ServerData::Slot<UserGachaCount> ServerData::userGachaCount;
ServerData::Slot<UserStoryMain> ServerData::userStoryMain;
ServerData::Slot<UserQuestMainChapter> ServerData::userQuestMainChapter;
ServerData::Slot<UserQuestDailyChapter> ServerData::userQuestDailyChapter;
ServerData::Slot<UserQuestDailyChapterCounter> ServerData::userQuestDailyChapterCounter;
ServerData::Slot<UserQuestStatus> ServerData::userQuestStatus;
ServerData::Slot<UserScoreMission> ServerData::userScoreMission;
ServerData::Slot<UserLoginBonus> ServerData::userLoginBonus;
ServerData::Slot<UserTalkRoom> ServerData::userTalkRoom;
ServerData::Slot<UserTalk> ServerData::userTalk;
ServerData::Slot<UserTalkItem> ServerData::userTalkItem;
ServerData::Slot<UserMypage> ServerData::userMypage;
ServerData::Slot<UserMypageBg> ServerData::userMypageBg;
ServerData::Slot<UserGuild> ServerData::userGuild;
ServerData::Slot<UserGuildNotification> ServerData::userGuildNotification;
ServerData::Slot<UserGuildTrade> ServerData::userGuildTrade;
ServerData::Slot<UserGuildDonation> ServerData::userGuildDonation;
ServerData::Slot<UserGuildBbs> ServerData::userGuildBbs;
ServerData::Slot<UserStamp> ServerData::userStamp;
ServerData::Slot<UserShop> ServerData::userShop;
ServerData::Slot<UserChallengeAchieveDaily> ServerData::userChallengeAchieveDaily;
ServerData::Slot<UserChallengeAchieveWeekly> ServerData::userChallengeAchieveWeekly;
ServerData::Slot<UserChallengeAchieveGuide> ServerData::userChallengeAchieveGuide;
ServerData::Slot<UserChallengeAchieveSpecial> ServerData::userChallengeAchieveSpecial;
ServerData::Slot<UserChallengeAchievement> ServerData::userChallengeAchievement;
ServerData::Slot<UserChallengeAchieveAchievement> ServerData::userChallengeAchieveAchievement;
ServerData::Slot<UserChallengeAchieveBeginner> ServerData::userChallengeAchieveBeginner;
ServerData::Slot<UserChallengeBeginnerComplete> ServerData::userChallengeBeginnerComplete;
ServerData::Slot<UserRoom> ServerData::userRoom;
ServerData::Slot<UserRoomBg> ServerData::userRoomBg;
ServerData::Slot<UserRoomDisplay> ServerData::userRoomDisplay;
ServerData::Slot<UserRoomItem> ServerData::userRoomItem;
ServerData::Slot<UserRoomItemTrading> ServerData::userRoomItemTrading;
ServerData::Slot<UserRoomPage> ServerData::userRoomPage;
ServerData::Slot<UserAdMovie> ServerData::userAdMovie;
ServerData::Slot<UserSelectticket> ServerData::userSelectticket;
ServerData::Slot<UserRecovery> ServerData::userRecovery;
ServerData::Slot<UserEmblem> ServerData::userEmblem;
ServerData::Slot<UserConfirm> ServerData::userConfirm;
ServerData::Slot<UserProfileBg> ServerData::userProfileBg;
ServerData::Slot<UserTicket> ServerData::userTicket;
ServerData::Slot<RankingMyself> ServerData::rankingMyself;
ServerData::Slot<EventBasicUserStatus> ServerData::eventBasicUserStatus;
ServerData::Slot<EventBasicUserStory> ServerData::eventBasicUserStory;
ServerData::Slot<UserBasicEventItem> ServerData::userBasicEventItem;

DateTime ServerData::Now() {
  return AppliDateTimeUtil::GetServerDateTime();
}

// Takes the store type of each slot from the argument, builds one default store for each and puts
// it in the slot, from left to right. The slot lets go of its old store, which lives on only while
// someone else holds a pointer to it.
template <class... Stores>
void ServerData::Renew(Slot<Stores>&... slots) {
  ((slots._store = std::make_shared<Stores>()), ...);
}

void ServerData::Reset() {
  // An empty userInfo slot means that no store was ever made, so the two that Reset normally
  // spares must be made as well. Left empty, the first read of either would call
  // ResetForNewAccount and throw away whatever the other stores had received since. The test has
  // to come before the next statement, which fills userInfo.
  if (!userInfo._store) Renew(rankingMyself, userBasicEventItem);
  // Every slot except rankingMyself and userBasicEventItem belongs in this list. A store left out
  // would carry its rows over into the next login.
  Renew(userInfo, userLink, userSetting, userBirthday, userMember, userMemberVoice, userMusic,
        userMusicReleased, userCard, userDeck, userItem, userCurrency, userGachaCount,
        userStoryMain, userQuestMainChapter, userQuestDailyChapter, userQuestDailyChapterCounter,
        userQuestStatus, userScoreMission, userLoginBonus, userTalkRoom, userTalk, userTalkItem,
        userMypage, userMypageBg, userGuild, userGuildNotification, userGuildTrade,
        userGuildDonation, userGuildBbs, userStamp, userShop, userChallengeAchieveDaily,
        userChallengeAchieveWeekly, userChallengeAchieveGuide, userChallengeAchieveSpecial,
        userChallengeAchievement, userChallengeAchieveAchievement, userChallengeAchieveBeginner,
        userChallengeBeginnerComplete, userRoom, userRoomBg, userRoomDisplay, userRoomItem,
        userRoomItemTrading, userRoomPage, userAdMovie, userSelectticket, userRecovery, userEmblem,
        userConfirm, userProfileBg, userTicket, eventBasicUserStatus, eventBasicUserStory);
}

namespace {
// Hands over the stronger reset, so that the event stores do not outlast a run either.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns(ServerData::ResetForNewAccount);
}  // namespace

void ServerData::ResetForNewAccount() {
  Reset();
  // Once stores exist, Reset leaves these two alone, so they are replaced here. On the very first
  // call Reset has just made them, and this only swaps new stores for new ones.
  Renew(rankingMyself, userBasicEventItem);
}

}  // namespace ostrel
