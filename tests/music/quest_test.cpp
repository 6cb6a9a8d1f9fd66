// The client's quest rules and page tasks, against the stand-in server.
#include <gmock/gmock.h>

#include "data/api/requests/account_requests.h"
#include "data/api/requests/quest_requests.h"
#include "data/api/requests/shop_requests.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/profile_tables.h"
#include "data/rules/deck_util.h"
#include "data/rules/music_util.h"
#include "data/rules/quest_util.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/card_stores.h"
#include "data/stores/event_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_currency.h"
#include "data/stores/user_info.h"
#include "music/quest_music_list_scheduler.h"
#include "server/api/call.h"
#include "shell/services/outside_services.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

using AppliEnum::QuestType;
using AppliEnum::ReasonType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEventId = 1;
constexpr int kEventItemId = 900001001;

// The constructor loads the tables, empties the client's stores, logs in and fetches the player,
// in that order, so each test begins with a new player known to both sides. Tests then send
// requests through the client's own rules and compare the answers with the stores; OnServer
// reaches past the client to change or inspect the server's state.
class QuestTest : public ServerTest {
 protected:
  QuestTest() {
    LoadSampleMasterData();
    ServerData::Reset();
    LogIn();
    Await(PostRequest<UserInfoRequest>());
  }

  static const UserModel& User() { return *ServerData::userInfo->user; }

  // Easy, in the song's original version.
  static std::shared_ptr<InGameParameters> Live(QuestType type, int chapterId, int musicId) {
    const auto live = std::make_shared<InGameParameters>();
    live->questType = type;
    live->chapterId = chapterId;
    // The stage, the deck and the boost are all number 1, so a live costs the plain 10 stamina and
    // pays single rewards.
    live->stageId = live->deckNo = live->boostId = 1;
    live->versionId = MusicDetailVersionMasterAccessor::GetOriginal(musicId)->id;
    return live;
  }

  // The tab and the event data are independent: an event song may be started from the main tab,
  // and the data still marks it as an event live. Song 1005 gives chapter 11005.
  static std::shared_ptr<InGameParameters> EventLive(QuestType tab, int musicId) {
    const auto live = Live(tab, 10000 + musicId, musicId);
    live->eventLiveData = EventLiveData{.eventId = kEventId, .musicId = musicId};
    return live;
  }

  // A null answer means that no live was started, either because the server refused or because the
  // kind of live sends no request.
  bool Start(const QuestUtil::LiveContext& live) {
    return Await(QuestUtil::QuestStartRequest(live)) != nullptr;
  }

  // Plays a live from start to report. The start is needed each time, as a success without an open
  // live is refused.
  std::shared_ptr<QuestEndResponse> Clear(const QuestUtil::LiveContext& live,
                                          const ResultPostData& result = {}) {
    EXPECT_TRUE(Start(live));
    return Await(QuestUtil::QuestSuccessRequest(result, live));
  }

  // Runs the tasks of the music list, as on the way to it.
  std::shared_ptr<QuestMusicListSceneContext> Arrive() {
    // The same scheduler is run several times within a test, so it is cleared before its tasks are
    // queued again.
    _scheduler->Clear();
    _scheduler->Process();
    StepUntil([this] {
      _scheduler->Update();
      return _scheduler->IsFinished();
    });
    return _scheduler->GetSceneContext();
  }

  // Keeps the order of the answer, so ElementsAre on the result checks the order of the rewards as
  // well as their amounts.
  static std::vector<int> Numbers(const Rows<RewardModel>& rewards, ReasonType reason) {
    std::vector<int> numbers;
    for (const auto& reward : rewards) {
      if (ReasonType{reward->reasonId} == reason) numbers.push_back(reward->number);
    }
    return numbers;
  }

 private:
  std::shared_ptr<QuestMusicListScheduler> _scheduler = std::make_shared<QuestMusicListScheduler>();
};

TEST_F(QuestTest, AClearSpendsStaminaAndBringsRecordsGrowthAndRewardsThatLast) {
  const auto live = Live(QuestType::MAIN, 11001, 1001);
  // A boost of 3 multiplies both sides: the cost is 3 times 10, so 100 stamina become 70, and the
  // rewards are three times those of a plain live.
  live->boostId = 3;
  ASSERT_TRUE(Start(live));
  EXPECT_EQ(User().stamina, 70);
  const auto answer = Await(
      QuestUtil::QuestSuccessRequest({._combo = 41, ._score = 60000, ._goldNoteNumber = 50}, live));

  // Three times the plain 75. The levels gained bring stamina back, from 70 to 170, above the 100
  // the player began with.
  EXPECT_EQ(answer->user.experience, 225);
  EXPECT_EQ(answer->user.level, 3);
  EXPECT_EQ(answer->user.stamina, 170);
  EXPECT_EQ(answer->user.totalFan, 600);
  ASSERT_EQ(answer->user_card.size(), 5);
  EXPECT_EQ(answer->user_card[0]->experience, 270);
  EXPECT_GT(answer->user_card[0]->level, 1);
  // Three times the plain drop of 500, 1 and 1.
  EXPECT_THAT(Numbers(answer->reward, ReasonType::QUEST_DROP), ElementsAre(1500, 3, 3));
  // The stage never has more than one gold note.
  EXPECT_THAT(Numbers(answer->reward, ReasonType::QUEST_GOLD), ElementsAre(3));
  // Two combo goals, two score goals and the first clear, each only once.
  EXPECT_EQ(Numbers(answer->reward, ReasonType::QUEST_MUSIC_CHALLENGE).size(), 5);
  // The first report closed the live, so a second one without a new start gets no answer.
  EXPECT_EQ(Await(QuestUtil::QuestSuccessRequest({}, live)), nullptr);
  // Deliberately worse than the first result: the records below must keep 60000 and 41 while the
  // number of clears still rises to 2.
  const auto second = Clear(live, {._combo = 5, ._score = 100});
  EXPECT_THAT(Numbers(second->reward, ReasonType::QUEST_MUSIC_CHALLENGE), IsEmpty());
  EXPECT_THAT(Numbers(second->reward, ReasonType::GRADE_GROUP_RANK), ElementsAre(50));

  // After the restart the records can come only from what the server stored, not from its memory.
  RestartServer();
  const auto records = Post(kMusicInfoEndpoint, {.musicId = 1001});
  EXPECT_EQ(records->user.playerId, "");
  ASSERT_EQ(records->user_music_list.size(), 1);
  EXPECT_EQ(records->user_music_list[0]->highScore, 60000);
  EXPECT_EQ(records->user_music_list[0]->maxCombo, 41);
  EXPECT_EQ(records->user_music_list[0]->clearCount, 2);
}

TEST_F(QuestTest, EachLevelGainedIsReported) {
  OnServer([](server::Call& call) {
    // Puts the player's experience at level 11 in one step, so the next clear passes level 10
    // without stopping there, and that level must be reported too.
    call.Me().User().experience = MasterDataAccessor::userLevel.Get(11)->totalExperience;
  });
  Clear(Live(QuestType::MAIN, 11001, 1001));
  EXPECT_THAT(Outside().journal, testing::Contains("attribution: level_10"));
}

TEST_F(QuestTest, AStartThatIsRefusedSpendsNothing) {
  const auto withoutDeck = Live(QuestType::MAIN, 11001, 1001);
  // The new player has no deck 2 yet.
  withoutDeck->deckNo = 2;
  EXPECT_FALSE(Start(withoutDeck));
  EXPECT_FALSE(Start(Live(QuestType::MAIN, 11004, 1004)));  // Locked.
  EXPECT_FALSE(Start(Live(QuestType::MAIN, 11007, 1007)));  // Only in the event.
  EXPECT_FALSE(Start(EventLive(QuestType::EVENT, 1007)));   // Without its item.
  OnServer([](server::Call& call) {
    // Read on the server before it is changed: the four refusals above must have left the full
    // 100. The 9 set next is one short of the cost of 10.
    EXPECT_EQ(call.Me().User().stamina, 100);
    call.Me().User().stamina = 9;
  });
  EXPECT_FALSE(Start(Live(QuestType::MAIN, 11001, 1001)));
  // One error for each of the five refused starts, so none was stopped silently on the client.
  EXPECT_EQ(apiErrors.size(), 5);
}

TEST_F(QuestTest, AnEventSongOnTheMainTabReportsTwiceButCountsOnce) {
  LocalSaveInGame& save = LocalSaveInGame::Instance();
  // The count of remaining automatic plays shows whether the double report is taken for two lives:
  // it must fall from 3 to 2, not to 1.
  save.autoPlayStartSetCount = save.autoPlayCount = 3;
  const auto answer = Clear(EventLive(QuestType::MAIN, 1005));

  // The live is started through the event alone; the main quest hears of it with the success,
  // which makes two reports.
  EXPECT_THAT(Server().Requests("quest/main/start"), IsEmpty());
  EXPECT_EQ(Server().Requests("success").size(), 2);
  EXPECT_EQ(save.autoPlayCount, 2);
  EXPECT_EQ(answer->user_card.size(), 5);
  // A single set of drops, experience and event items proves that the rewards of the two reports
  // are not added up.
  EXPECT_THAT(Numbers(answer->reward, ReasonType::QUEST_DROP), ElementsAre(500, 1, 1));
  EXPECT_EQ(User().experience, 75);
  EXPECT_EQ(ServerData::userBasicEventItem->GetNumberByItemId(kEventId, kEventItemId), 10);

  // Two normal lives pay for a special one.
  Clear(EventLive(QuestType::EVENT, 1005));
  Clear(EventLive(QuestType::EVENT, 1007));
  // The lives on the event tab report to the event only, so this is still the one from the main
  // tab.
  EXPECT_EQ(Server().Requests("quest/main/success").size(), 1);
  // 10 from each of the two normal lives, less 20 for the special one.
  EXPECT_EQ(ServerData::userBasicEventItem->GetNumberByItemId(kEventId, kEventItemId), 0);
}

TEST_F(QuestTest, FailingAndRetiringEndTheLiveAndBringNothing) {
  LocalSaveInGame& save = LocalSaveInGame::Instance();
  save.autoPlayStartSetCount = save.autoPlayCount = 5;
  const auto live = EventLive(QuestType::EVENT, 1005);
  Start(live);
  // The failure has to be reported before the next start; it ends the first live.
  EXPECT_FALSE(Await(QuestUtil::QuestFailureRequest({}, live))->user_quest_status.at(0)->status);
  Start(live);
  Await(QuestUtil::QuestRetireRequest(live));
  EXPECT_EQ(ServerData::userQuestStatus->GetData(), nullptr);
  // Two starts at 10 each. Neither failing nor retiring gives the stamina back.
  EXPECT_EQ(User().stamina, 80);
  EXPECT_EQ(User().experience, 0);

  // A try live has no reports, yet retiring from one uses up a play.
  const auto tryLive = Live(QuestType::TRY, 31001, 1002);
  // Refused without an error: the last check of this test requires that the list of errors stays
  // empty.
  EXPECT_FALSE(Start(tryLive));
  EXPECT_EQ(Await(QuestUtil::QuestSuccessRequest({}, tryLive)), nullptr);
  EXPECT_EQ(Await(QuestUtil::QuestFailureRequest({}, tryLive)), nullptr);
  Await(QuestUtil::QuestRetireRequest(tryLive));
  // From 5, one each for the failure, for retiring from the event live and for retiring from the
  // try live.
  EXPECT_EQ(save.autoPlayCount, 2);
  EXPECT_THAT(apiErrors, IsEmpty());
}

TEST_F(QuestTest, DailyPlaysRunOutCanBeBoughtAndReturnTheNextDay) {
  // The day's chapters reach the client through the tasks of the music list, so they have to run
  // before one can be read.
  Arrive();
  const auto today = ServerData::userQuestDailyChapter->All()[0];
  const auto live = Live(QuestType::DAILY, today->questDailyChapterId, today->musicId);
  const auto answer = Clear(live, {._score = 50000});
  EXPECT_THAT(Numbers(answer->reward, ReasonType::QUEST_DROP), ElementsAre(100, 5000, 400));
  // Together with the clear above these are the three plays of the day. A start alone uses one up,
  // without a report.
  EXPECT_TRUE(Start(live) && Start(live));
  EXPECT_FALSE(Start(live));
  // Daily lives are limited by their count and cost no stamina.
  EXPECT_EQ(User().stamina, 100);

  const int diamonds = ServerData::userCurrency->GetTotalCurrency();
  const ShopQuestBuyPost oncePerDay{.shopQuestId = 1, .number = 1};
  Await(PostRequest<ShopQuestBuyRequest>(oncePerDay));
  // The bought play is added to the 0 left, and costs 10 diamonds. The same offer is refused a
  // second time that day.
  EXPECT_EQ(ServerData::userQuestDailyChapterCounter->GetPlayableCount(), 1);
  EXPECT_EQ(ServerData::userCurrency->GetTotalCurrency(), diamonds - 10);
  EXPECT_EQ(Post(kShopQuestBuyEndpoint, oncePerDay), nullptr);

  Time::SkipWallClock(std::chrono::hours(24));
  // The client learns of the new day by running the tasks again: three plays, another song, and an
  // offer that can be bought once more.
  Arrive();
  EXPECT_EQ(ServerData::userQuestDailyChapterCounter->GetPlayableCount(), 3);
  EXPECT_NE(ServerData::userQuestDailyChapter->All()[0]->musicId, today->musicId);
  EXPECT_NE(Post(kShopQuestBuyEndpoint, oncePerDay), nullptr);
}

TEST_F(QuestTest, TheRankingAndEachScoreMissionArePresentedOnce) {
  EXPECT_TRUE(Arrive()->isOriconRankingAnimation);
  // Song 1002 with 200000 points meets the first two score missions.
  Clear(Live(QuestType::MAIN, 11002, 1002), {._score = 200000});

  // The third mission asks for another song, and holds up those behind it.
  const auto context = Arrive();
  EXPECT_FALSE(context->isOriconRankingAnimation);
  EXPECT_THAT(context->scoreMissionClearIds, ElementsAre(1, 2));
  EXPECT_THAT(Numbers(context->reward, ReasonType::QUEST_SCORE_MISSION), ElementsAre(3000, 2, 2));
  // Missions already presented are not repeated, and the ranking itself remains available after
  // its animation has been shown.
  EXPECT_THAT(Arrive()->scoreMissionClearIds, IsEmpty());
  EXPECT_FALSE(TempData::questRankingInfoResponse->oricon_ranking.empty());
}

TEST_F(QuestTest, SongsAreUnlockedByItemsOrByFansAndKeepTheirFavourites) {
  auto& songs = ServerData::userMusicReleased;
  // The favourite is set while the song is still locked, to show that the later purchase keeps it.
  Await(PostRequest<MusicFavoriteRequest>({.musicId = 1004, .favorite = {2}}));
  Arrive();
  EXPECT_TRUE(songs->IsReleased(1001, 100120100));
  // A release applies to one version: the original of 1001 is open while its other version is not.
  EXPECT_FALSE(songs->IsReleased(1001, 100120101) || songs->IsReleased(1004));

  Await(MusicUtil::PostMusicRelease(1004, 100420100));
  EXPECT_TRUE(songs->IsReleased(1004));
  EXPECT_THAT(songs->GetByMasterId(1004)->favorite, ElementsAre(2));
  // Refused because the song is already owned; the next one because 1006 is not unlocked by buying
  // but by fans.
  EXPECT_EQ(Post(kShopMusicBuyEndpoint, {.musicId = 1004, .version = 100420100}), nullptr);
  EXPECT_EQ(Post(kShopMusicBuyEndpoint, {.musicId = 1006, .version = 100620100}), nullptr);

  OnServer([](server::Call& call) { call.Me().User().totalFan = 1500; });
  Arrive();
  EXPECT_TRUE(songs->IsReleased(1006));
  // The song unlocked by fans waits to be announced, whereas the bought 1004 is not in the list.
  EXPECT_THAT(ServerData::userConfirm->GetIds(ConfirmType::kMusicReleased), ElementsAre(1006));
}

TEST_F(QuestTest, ADeckTakesEachOwnedCardOnlyOnce) {
  const std::string card = ServerData::userCard->All()[0]->id;
  // Three refusals: one card in two slots, a card the player does not own, and a deck number above
  // 10.
  EXPECT_EQ(Post(kDeckUpdateEndpoint, {.deckNo = 2, .userCardId1 = card, .userCardId2 = card}),
            nullptr);
  EXPECT_EQ(Post(kDeckUpdateEndpoint, {.deckNo = 2, .userCardId1 = "foreign"}), nullptr);
  EXPECT_EQ(Post(kDeckUpdateEndpoint, {.deckNo = 11}), nullptr);
  Await(PostRequest<DeckUpdateRequest>({.deckNo = 2, .name = "new", .userCardId3 = card}));
  // The deck is accepted with a single card. It lies in slot 3, which is the centre.
  EXPECT_EQ(DeckUtil::GetCenterCard(*ServerData::userDeck->GetByDeckNo(2))->id, card);
}

TEST_F(QuestTest, HintsShowTheBestDecksOfOthers) {
  // Copied before the second LogIn, after which User() is another player and this one has become
  // the rival.
  const std::string rival = User().playerId;
  Clear(Live(QuestType::MAIN, 11001, 1001), {._score = 999999});
  LogIn();

  const auto all = Post(kDeckHintEndpoint, {.musicId = 1001, .difficult = 1});
  EXPECT_THAT(all->reward, IsEmpty());
  // The rival's 999999 points put that deck at the top.
  ASSERT_EQ(all->deck_hint_list.size(), 7);
  EXPECT_EQ(all->deck_hint_list[0].user.playerId, rival);
  for (const DeckHintData& hint : all->deck_hint_list) EXPECT_EQ(hint.user_card.size(), 5);
  const auto peers = Post(kDeckHintEndpoint, {.musicId = 1001, .difficult = 2, .grade = 1});
  // Asking for one grade on another difficulty narrows the hints from 7 to 2.
  EXPECT_EQ(peers->deck_hint_list.size(), 2);
}

}  // namespace
}  // namespace ostrel
