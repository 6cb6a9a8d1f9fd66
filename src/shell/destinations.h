// The screens that the header, the menu, banners and screen jumps lead to. They belong to features,
// so src/app defines these. An id of 0 leaves the choice to the screen.
#pragma once

#include <string>

#include "data/common/challenge_type.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel::Destination {

inline constexpr PageOpening kUsual = PageOpening::Replace;

// --- Pages ---
void Title();
void Mypage(PageOpening opening = kUsual);
// The player's own, which also replaces another player's.
void Profile();
// Another player's, by default over the page that led there, which comes back as it was.
void PlayerProfile(const std::string& playerId, PageOpening opening = PageOpening::Stack);
void QuestMusicList(int questTypeId = 0, int chapterId = 0, PageOpening opening = kUsual);
void StoryTop();
void StoryEpisodeList(int partId, int chapterId, PageOpening opening = kUsual);
void TalkTop(PageOpening opening = kUsual);
// It fetches the list of talks first.
void TalkRoom(int talkRoomId, int talkId);
void CardList(PageOpening opening = kUsual);
// Where the decks are edited, on the first.
void CardDeck();
void CardDetail(int cardId, PageOpening opening = kUsual);
void CardArtistRank();
// On that member, or with 0 on the first.
void MemberTop(int memberId = 0);
void MusicList();
void DocumentTop();
void Item();
void GachaTop(int initGachaId = 0, PageOpening opening = kUsual);
void Shop(int shopId = 0, int shopCommonId = 0, PageOpening opening = kUsual);
void ShopPay(PageOpening opening = kUsual);
// On the tab of that product type, when it is on sale.
void ShopPay(int typeId, PageOpening opening = kUsual);
void ChallengeTop(ChallengeDataUtil::ChallengeType initType, PageOpening opening = kUsual);
void ChallengeBeginner();
// The top page of a "basic" event.
void EventBasicTop(int eventId);
void EventBasicReward(int eventId);
void EventBasicRanking(int eventId);
void EventAlbumTop();
// The circle's home for a member, and otherwise the plaza.
void Guild();
void RoomTop(PageOpening opening = kUsual);
void DataTransfer(PageOpening opening = kUsual);
void OtherPage();

// --- Views and popups, over what is shown ---
void Menu();
void CardTop();
void Setting();
void InGameSetting();
// Says that the account is already linked.
void Registered();
// The bonus cards of a "basic" event.
void EventBasicBonus(int eventId);

// A banner must not lead away from a run of automatic lives.
bool IsAutoPlayRunning();

}  // namespace ostrel::Destination
