// The destinations whose screens exist. The others are in unbuilt.cpp.
#include "shell/destinations.h"

#include "account/account_screens.h"
#include "account/user/data_transfer_page.h"
#include "app/menu/menu_view_controller.h"
#include "app/title/top_page_scheduler.h"
#include "card/card_detail_scheduler.h"
#include "card/card_page_schedulers.h"
#include "card/card_top.h"
#include "card/member_top_scheduler.h"
#include "card/music_list/music_list_scheduler.h"
#include "circle/facade/guild_scenes.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "gacha/gacha_top_scheduler.h"
#include "live/auto_play_manager.h"
#include "mission/challenge_beginner_scheduler.h"
#include "mission/challenge_top_scheduler.h"
#include "mission/event/event_basic_bonus_popup.h"
#include "mission/event/event_basic_top_page_scheduler.h"
#include "mission/event/event_page_schedulers.h"
#include "music/card_deck_scheduler.h"
#include "music/quest_music_list_scheduler.h"
#include "mypage/in_game_setting_popup.h"
#include "mypage/mypage_scheduler.h"
#include "mypage/profile_top_scheduler.h"
#include "mypage/setting_popup.h"
#include "room/room_schedulers.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shop/shop_pay_scheduler.h"
#include "shop/shop_scheduler.h"
#include "story/story_list_schedulers.h"

namespace ostrel::Destination {

void Title() {
  OpenPage<TopPageScheduler>();
}

void Mypage(PageOpening opening) {
  OpenPage<MypageScheduler>(opening);
}

void DataTransfer(PageOpening opening) {
  OpenPage<DataTransferScheduler>(opening);
}

void Registered() {
  ShowRegisteredPopup();
}

void RoomTop(PageOpening opening) {
  OpenPage<RoomTopScheduler>(opening);
}

void QuestMusicList(int questTypeId, int chapterId, PageOpening opening) {
  OpenPage<QuestMusicListScheduler>(
      [&](QuestMusicListSceneContext& context) {
        context.questTypeId = questTypeId;
        context.chapterId = chapterId;
      },
      opening);
}

void Guild() {
  GuildUtil::ChangeSceneGuild();
}

void ChallengeTop(ChallengeDataUtil::ChallengeType initType, PageOpening opening) {
  OpenPage<ChallengeTopScheduler>(
      [&](ChallengeTopSceneContext& context) { context.initType = initType; }, opening);
}

void ChallengeBeginner() {
  OpenPage<ChallengeBeginnerScheduler>();
}

void EventBasicTop(int eventId) {
  OpenPage<EventBasicTopPageScheduler>(
      [&](EventBasicTopSceneContext& context) { context.eventId = eventId; });
}

void EventBasicReward(int eventId) {
  OpenPage<EventBasicRewardScheduler>(
      [&](EventBasicRewardSceneContext& context) { context.eventId = eventId; });
}

void EventBasicRanking(int eventId) {
  OpenPage<EventBasicRankingScheduler>(
      [&](EventBasicRankingSceneContext& context) { context.eventId = eventId; });
}

void EventAlbumTop() {
  OpenPage<EventAlbumTopScheduler>();
}

void Profile() {
  OpenPage<ProfileTopScheduler>(PageOpening::Rebuild);
}

void PlayerProfile(const std::string& playerId, PageOpening opening) {
  OpenPage<ProfileTopScheduler>(
      [&](ProfileTopSceneContext& context) { context.targetPlayerId = playerId; }, opening);
}

void OtherPage() {
  OpenPage<OtherPageScheduler>();
}

void ShopPay(PageOpening opening) {
  ShopPay(0, opening);
}

void ShopPay(int typeId, PageOpening opening) {
  OpenPage<ShopPayScheduler>([&](ShopPaySceneContext& context) { context.typeId = typeId; },
                             opening);
}

void MemberTop(int memberId) {
  OpenPage<MemberTopScheduler>(
      [&](MemberTopSceneContext& context) { context.memberId = memberId; });
}

void MusicList() {
  OpenPage<MusicListScheduler>();
}

void StoryTop() {
  OpenPage<StoryTopScheduler>();
}

void StoryEpisodeList(int partId, int chapterId, PageOpening opening) {
  OpenPage<StoryEpisodeListScheduler>(
      [&](StoryEpisodeListSceneContext& context) {
        context.partId = partId;
        context.chapterId = chapterId;
      },
      opening);
}

// A card that the player does not hold has no page, so the jump does nothing.
void CardDetail(int cardId, PageOpening opening) {
  if (!ServerData::userCard->GetByMasterId(cardId)) return;
  OpenPage<CardDetailScheduler>([&](CardDetailSceneContext& context) { context.cardId = cardId; },
                                opening);
}

void GachaTop(int initGachaId, PageOpening opening) {
  OpenPage<GachaTopScheduler>(
      [&](GachaTopSceneContext& context) { context.initGachaId = initGachaId; }, opening);
}

void Shop(int shopId, int shopCommonId, PageOpening opening) {
  OpenPage<ShopScheduler>(
      [&](ShopSceneContext& context) {
        context.shopId = shopId;
        context.shopCommonId = shopCommonId;
      },
      opening);
}

void CardList(PageOpening opening) {
  OpenPage<CardListScheduler>(opening);
}

void CardDeck() {
  OpenPage<CardDeckScheduler>();
}

void CardArtistRank() {
  OpenPage<CardArtistRankScheduler>();
}

void Item() {
  OpenPage<ItemScheduler>();
}

void DocumentTop() {
  OpenPage<DocumentTopScheduler>();
}

void Menu() {
  OpenView(MenuViewController::kPrefab);
}

void CardTop() {
  OpenCardTop();
}

void Setting() {
  SettingPopup::Show();
}

void InGameSetting() {
  InGameSettingPopup::Show();
}

void EventBasicBonus(int eventId) {
  EventBasicBonusPopup::Show(eventId);
}

bool IsAutoPlayRunning() {
  return AutoPlayManager::exists() && AutoPlayManager::instance->IsAutoPlay();
}

}  // namespace ostrel::Destination
