// Everything that the server has told the client about the player, one store per kind.
//
// This header only names the stores. Include the one that defines those you use, such as
// data/stores/card_stores.h for `ServerData::userCard->GetById(id)`.
#pragma once

#include <memory>

#include "engine/text/date_format.h"

namespace ostrel {

// Naming the classes is enough for the slots, because a shared_ptr can be declared for a class
// that is not defined yet. Calling a method through a slot needs the full class, hence the include
// for each kind that a file uses.
class UserInfo;
class UserLink;
class UserSetting;
class UserBirthday;
class UserMember;
class UserMemberVoice;
class UserMusic;
class UserMusicReleased;
class UserCard;
class UserDeck;
class UserItem;
class UserCurrency;
class UserGachaCount;
class UserStoryMain;
class UserQuestMainChapter;
class UserQuestDailyChapter;
class UserQuestDailyChapterCounter;
class UserQuestStatus;
class UserScoreMission;
class UserLoginBonus;
class UserTalkRoom;
class UserTalk;
class UserTalkItem;
class UserMypage;
class UserMypageBg;
class UserGuild;
class UserGuildNotification;
class UserGuildTrade;
class UserGuildDonation;
class UserGuildBbs;
class UserStamp;
class UserShop;
class UserChallengeAchieveDaily;
class UserChallengeAchieveWeekly;
class UserChallengeAchieveGuide;
class UserChallengeAchieveSpecial;
class UserChallengeAchievement;
class UserChallengeAchieveAchievement;
class UserChallengeAchieveBeginner;
class UserChallengeBeginnerComplete;
class UserRoom;
class UserRoomBg;
class UserRoomDisplay;
class UserRoomItem;
class UserRoomItemTrading;
class UserRoomPage;
class UserAdMovie;
class UserSelectticket;
class UserRecovery;
class UserEmblem;
class UserConfirm;
class UserProfileBg;
class UserTicket;
class RankingMyself;
class EventBasicUserStatus;
class EventBasicUserStory;
class UserBasicEventItem;

// A purely static holder: each store is reached through its slot, as in
// ServerData::userItem->GetNumberByItemId(5). Callers should go through the slot each time and not
// keep the pointer, since after a reset a kept pointer still works but shows the former rows and
// misses later updates.
class ServerData {
 public:
  // Holds the current store of one kind. A pointer taken before a reset keeps the old contents.
  template <class Store>
  class Slot {
   public:
    // The first read of any empty slot builds all the stores, not just its own. That fills this
    // slot too, although the method is const, because the reset writes to the static slots of
    // ServerData. A Slot object declared elsewhere, or a copy made while empty, is not in those
    // lists and would still give null.
    std::shared_ptr<Store> Get() const {
      if (!_store) ResetForNewAccount();
      return _store;
    }
    // Returns the pointer by value, so the store stays alive until the end of the whole
    // expression, even if the called method triggers a reset. A reference obtained this way, such
    // as the one from UserShop::ProductTriggers, is not kept alive beyond that by the expression;
    // hold the result of Get() if it must last.
    std::shared_ptr<Store> operator->() const { return Get(); }

   private:
    // Lets Renew and Reset touch the pointer directly. Going through Get there would start a reset
    // from within a reset.
    friend ServerData;
    // Null until the first reset; from then on resets replace it and never clear it.
    std::shared_ptr<Store> _store;
  };

  ServerData() = delete;

  // The server's clock, against which every period is tested.
  static DateTime Now();

  // For a new login of the same player: the event rank and the event items stay.
  static void Reset();
  // After an account was deleted or transferred: nothing stays.
  static void ResetForNewAccount();

  // Reset also uses this slot as the sign that stores exist, so it must stay in the list that
  // Reset renews.
  static Slot<UserInfo> userInfo;
  static Slot<UserLink> userLink;
  static Slot<UserSetting> userSetting;
  static Slot<UserBirthday> userBirthday;
  static Slot<UserMember> userMember;
  static Slot<UserMemberVoice> userMemberVoice;
  static Slot<UserMusic> userMusic;
  static Slot<UserMusicReleased> userMusicReleased;
  static Slot<UserCard> userCard;
  static Slot<UserDeck> userDeck;
  static Slot<UserItem> userItem;
  static Slot<UserCurrency> userCurrency;
  static Slot<UserGachaCount> userGachaCount;
  static Slot<UserStoryMain> userStoryMain;
  static Slot<UserQuestMainChapter> userQuestMainChapter;
  static Slot<UserQuestDailyChapter> userQuestDailyChapter;
  static Slot<UserQuestDailyChapterCounter> userQuestDailyChapterCounter;
  static Slot<UserQuestStatus> userQuestStatus;
  static Slot<UserScoreMission> userScoreMission;
  static Slot<UserLoginBonus> userLoginBonus;
  static Slot<UserTalkRoom> userTalkRoom;
  static Slot<UserTalk> userTalk;
  static Slot<UserTalkItem> userTalkItem;
  static Slot<UserMypage> userMypage;
  static Slot<UserMypageBg> userMypageBg;
  static Slot<UserGuild> userGuild;
  static Slot<UserGuildNotification> userGuildNotification;
  static Slot<UserGuildTrade> userGuildTrade;
  static Slot<UserGuildDonation> userGuildDonation;
  static Slot<UserGuildBbs> userGuildBbs;
  static Slot<UserStamp> userStamp;
  static Slot<UserShop> userShop;
  static Slot<UserChallengeAchieveDaily> userChallengeAchieveDaily;
  static Slot<UserChallengeAchieveWeekly> userChallengeAchieveWeekly;
  static Slot<UserChallengeAchieveGuide> userChallengeAchieveGuide;
  static Slot<UserChallengeAchieveSpecial> userChallengeAchieveSpecial;
  static Slot<UserChallengeAchievement> userChallengeAchievement;
  static Slot<UserChallengeAchieveAchievement> userChallengeAchieveAchievement;
  static Slot<UserChallengeAchieveBeginner> userChallengeAchieveBeginner;
  static Slot<UserChallengeBeginnerComplete> userChallengeBeginnerComplete;
  static Slot<UserRoom> userRoom;
  static Slot<UserRoomBg> userRoomBg;
  static Slot<UserRoomDisplay> userRoomDisplay;
  static Slot<UserRoomItem> userRoomItem;
  static Slot<UserRoomItemTrading> userRoomItemTrading;
  static Slot<UserRoomPage> userRoomPage;
  static Slot<UserAdMovie> userAdMovie;
  static Slot<UserSelectticket> userSelectticket;
  static Slot<UserRecovery> userRecovery;
  static Slot<UserEmblem> userEmblem;
  static Slot<UserConfirm> userConfirm;
  static Slot<UserProfileBg> userProfileBg;
  static Slot<UserTicket> userTicket;
  static Slot<RankingMyself> rankingMyself;
  static Slot<EventBasicUserStatus> eventBasicUserStatus;
  static Slot<EventBasicUserStory> eventBasicUserStory;
  static Slot<UserBasicEventItem> userBasicEventItem;

 private:
  // Defined in the source file, where the store classes are complete, and therefore usable only
  // from there.
  template <class... Stores>
  static void Renew(Slot<Stores>&... slots);
};

}  // namespace ostrel
