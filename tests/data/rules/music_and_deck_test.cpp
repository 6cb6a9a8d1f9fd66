/*
 * Checks the rolls for bonus notes, song ranks, base scores and singers, deck power, deck
 * recommendations and the music filter. The quest and music tests work on values and tables of
 * their own, while the deck tests share a fixture of cards, skills and owned rows. Many expected
 * numbers depend on where a fraction is cut off and on single-precision arithmetic, so reordering
 * a calculation can shift them by one.
 */
#include <gmock/gmock.h>

#include "data/master/song_score_data.h"
#include "data/rules/deck_util.h"
#include "data/rules/music_util.h"
#include "data/rules/quest_util.h"
#include "data/saves/local_save_quest.h"
#include "data/stores/card_stores.h"
#include "data/stores/user_info.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using AppliEnum::Rank;
using testing::ElementsAre;

TEST(QuestUtilTest, BonusNotesFollowTheRunningSumOfPercents) {
  // Each part is a count and its percentage, and the first running sum above the roll wins: with
  // 50, 80 and 100, rolls 0 to 49 give 0, 50 to 79 give 1 and the rest 2. A roll past the last sum
  // gives 0. Parts that can't be read add nothing to the sum, so in the last case 4-5 covers rolls
  // 0 to 4.
  const std::tuple<const char*, int, int> cases[] = {
      {"0-50|1-30|2-20", 49, 0},
      {"0-50|1-30|2-20", 50, 1},
      {"0-50|1-30|2-20", 79, 1},
      {"0-50|1-30|2-20", 80, 2},
      {"3-10", 9, 3},
      {"3-10", 10, 0},
      {"", 0, 0},
      {"x-90|7|4-5", 4, 4},
  };
  for (const auto& [text, roll, count] : cases) {
    EXPECT_EQ(QuestUtil::BonusNotesNumberAt(text, roll), count) << text << " at " << roll;
  }

  QuestStageMasterData stage;
  // A share of 100 percent makes the random draw certain. The kind between gold and bronze has no
  // text here and gives 0.
  stage.goldDropNoteAppearance = "1-100";
  stage.bronzeDropNoteAppearance = "3-100";
  EXPECT_THAT(QuestUtil::LotteryBonusNotes(stage, false), ElementsAre(1, 0, 3));
  EXPECT_THAT(QuestUtil::LotteryBonusNotes(stage, true), ElementsAre(0, 0, 0));
}

TEST(MusicUtilTest, TheLastGoalReachedInTableOrderGivesTheRank) {
  LoadMasterTables({{"/music/detail/1/challenge", R"([
      {"difficult":1,"type":2,"rank":1,"from":0}, {"difficult":1,"type":2,"rank":2,"from":1000},
      {"difficult":1,"type":2,"rank":3,"from":2000}, {"difficult":2,"type":3,"rank":5,"from":0},
      {"difficult":1,"type":1,"rank":5,"from":90}, {"difficult":1,"type":1,"rank":1,"from":10}])"}});
  // Score 1000 just meets the second goal, which gives rank 2. Combo 99 meets both 90 and 10, and
  // the later row wins with rank 1 although the earlier one has 5. The row of type 3 belongs to
  // another difficulty, so the clear rank stays NONE.
  const MusicRankInfo ranks = MusicUtil::GetRankInfo(
      MakeRow(UserMusicModel{.musicId = 1, .difficult = 1, .maxCombo = 99, .highScore = 1000}));
  EXPECT_EQ(ranks.scoreRank, Rank::B);
  EXPECT_EQ(ranks.comboRank, Rank::C);
  EXPECT_EQ(ranks.clearRank, Rank::NONE);
  EXPECT_EQ(MusicUtil::GetRankInfo(nullptr).scoreRank, Rank::NONE);
}

TEST(MusicUtilTest, TheBaseScoreIsExactInSinglePrecision) {
  LoadMasterTables({{"/music/detail/1/difficult", R"([{"difficult":1,"level":7}])"},
                    {"/music/level", R"([{"id":7,"scoreCoefficient":0.7}])"},
                    {"/ingame/notes/type", R"([{"id":0,"scoreCoefficient":1},
                                               {"id":9,"scoreCoefficient":0.1}])"}});
  SongScoreData chart;
  // A chart without notes has no weight to divide by, so the score is 0.
  EXPECT_EQ(MusicUtil::CalculateBaseScore(1000, 1, 1, chart), 0);
  // In double precision this would be 349.
  chart.ScoreDataList.assign(10, {.notesType = 9});
  // The default note has type 0 and weight 1, so the weights add up to 10 x 0.1 + 1 = 2, and 1000
  // x 0.7 / 2 = 350.
  chart.ScoreDataList.push_back({});
  EXPECT_EQ(MusicUtil::CalculateBaseScore(1000, 1, 1, chart), 350);
  // Difficulty 2 has no row in the table, which gives 0 and no exception.
  EXPECT_EQ(MusicUtil::CalculateBaseScore(1000, 1, 2, chart), 0);
}

TEST(MusicUtilTest, AMemberSingsBeforeAGroupOfTheSameId) {
  LoadMasterTables({{"/member", R"([{"id":3,"name":"member"}])"},
                    {"/member/group",
                     R"([{"id":3,"memberIds":"9"},{"id":4,"name":"group","memberIds":"1|x|3"}])"},
                    {"/music/detail/1/version",
                     R"([{"memberId":3},{"memberId":4,"isOriginal":1},{"memberId":5}])"}});
  // The singer of a song comes from its version marked isOriginal, here memberId 4, which only a
  // group has.
  EXPECT_EQ(MusicUtil::GetSinger(1), "group");
  EXPECT_EQ(MusicUtil::GetSinger(DTOMusicDetailVersion{.memberId = 3}), "member");
  // Version 3 is a member and comes first. Group 4 then adds its members: 1 is new, x isn't a
  // number and 3 is already listed. Nobody has id 5, so it adds nothing.
  EXPECT_THAT(MusicUtil::GetAllSingerMemberIdList(1), ElementsAre(3, 1));
}

class DeckUtilTest : public EngineTest {
 protected:
  DeckUtilTest() {
    LoadSampleMasterData({
        {"/card", R"([
            {"id":1,"rarity":1,"memberId":101,"attribute":1,"skillLiveId":1,"skillCenterId":1,
             "attribute1Min":100,"attribute2Min":1001},
            {"id":2,"rarity":1,"memberId":102,"attribute":2,"skillLiveId":2,"attribute1Min":100,
             "attribute2Min":2001},
            {"id":3,"rarity":1,"memberId":103,"attribute":1,"skillLiveId":2,"attribute1Min":900},
            {"id":4,"rarity":4,"memberId":101,"attribute":3,"skillLiveId":4,"attribute1Min":1900,
             "attribute2Min":1800,"attribute3Min":2100,"attribute4Min":2000},
            {"id":5,"rarity":4,"memberId":102,"attribute":3,"skillLiveId":5,"attribute1Min":1900}])"},
        {"/card/exceed/1", "[]"},
        {"/card/exceed/2", "[]"},
        {"/card/exceed/3", "[]"},
        {"/card/exceed/4", "[]"},
        {"/card/exceed/5", "[]"},
        {"/card/skill/center/master", R"([{"id":1,"type":2,"value1":1,"value3":15}])"},
        {"/card/skill/ingame/live/master", R"([{"id":1,"type":1},{"id":2,"type":2},
                                                      {"id":4,"type":4},{"id":5,"type":5}])"},
        {"/card/skill/ingame/live/level", "[]"},
        {"/grade/group/rank", R"([{"id":1,"totalScoreUpPercent":10}])"},
        {"/challenge/achievement/rank", R"([{"id":1,"totalScoreUpPercent":1}])"},
    });
    // The stores are static, so rows from earlier tests are cleared first; a later Reset would
    // wipe the rows added below.
    ServerData::Reset();
    ServerData::userInfo->Update({.playerId = "me", .rank = 1});
    // The one-letter ids let a test write a whole deck as a short string.
    ServerData::userCard->Merge(JsonRows{R"([{"id":"a","cardId":1,"level":1,"fan":5},
                                             {"id":"b","cardId":2,"level":1},
                                             {"id":"c","cardId":3,"level":1}])"});
  }

  FreshInstall _install;
};

TEST_F(DeckUtilTest, PowerTruncatesEachCardAndEachBonusInSinglePrecision) {
  using DeckUtil::ScoreData;
  UserDeckModel deck{.userCardId1 = "b", .userCardId2 = "gone", .userCardId3 = "a"};
  // 0.53f times 100 falls just short of 53.
  const auto score = DeckUtil::GetScoreData(deck, 53, 50, 0, 0);
  // For each of the two cards 100 x 0.53f is cut to 52, so 104 and not 106. In the second
  // attribute 2001 and 1001 are halved and cut to 1000 and 500. The id in slot 2 matches no card
  // and adds nothing.
  EXPECT_EQ(score.status, (ScoreData{104, 1500, 0, 0, 1604}));
  // Slot 3 is the centre, and its skill gives 15 percent to cards of attribute 1, here only card
  // a: 52 x 0.15 = 7.8 is cut to 7, and 500 x 0.15 is 75.
  EXPECT_EQ(score.skill, (ScoreData{7, 75, 0, 0, 82}));
  // Ten percent of status and skill together: 111 gives 11 and 1575 gives 157. The total then adds
  // the four cut parts, 104 + 7 + 11 + 3 = 125.
  EXPECT_EQ(score.artistRankBonus, (ScoreData{11, 157, 0, 0, 168}));
  EXPECT_EQ(score.achievementBonus, (ScoreData{3, 51, 0, 0, 54}));
  EXPECT_EQ(score.total, (ScoreData{125, 1783, 0, 0, 1908}));

  // This moves card a to slot 4 and leaves the centre empty. A centre skill held in another slot
  // has no effect.
  std::swap(deck.userCardId3, deck.userCardId4);
  EXPECT_EQ(DeckUtil::GetScoreData(deck, 53, 50, 0, 0).skill, ScoreData());
}

TEST_F(DeckUtilTest, OnlyABlankSlotMakesADeckInvalid) {
  UserDeckModel deck;
  // Ids of cards the player doesn't own still fill a slot, but a lone space counts as blank.
  DeckUtil::SetCardIds(deck, {"x", "b", "y", "z", " "});
  EXPECT_EQ(DeckUtil::IsValidDeck(deck), AppliEnum::DeckValidate::BLANK_EXIST);
  deck.userCardId5 = "w";
  EXPECT_EQ(DeckUtil::IsValidDeck(deck), AppliEnum::DeckValidate::OK);
  // Slots are counted from 1, and a number past the fifth gives null.
  EXPECT_EQ(DeckUtil::GetPosition(deck, *DeckUtil::GetUserCardModel(deck, 2)), 2);
  EXPECT_EQ(DeckUtil::GetUserCardModel(deck, 6), nullptr);
}

TEST_F(DeckUtilTest, TheRecommendationFiltersAndThenSortsStably) {
  using Ids = std::vector<int>;
  using enum FILTER_IMPORTANT;
  const auto recommend = [](const DTOMusic* music, FILTER_IMPORTANT important, Ids attributes = {},
                            Ids skills = {}, Ids members = {}) {
    const auto deck = DeckUtil::RecommendDeck(music, important, attributes, skills, members);
    std::string ids;
    // A dash marks an empty slot, so the string shows all five slots in order.
    for (const std::string& id : DeckUtil::GetCardIds(deck)) ids += id.empty() ? "-" : id;
    return ids;
  };
  const DTOMusic vocalSong{.attribute1 = 100};
  // The totals are 2101 for b, 1101 for a and 900 for c. With a song that weighs only the first
  // attribute, c leads with 900, and a and b tie at 100 and keep the order they are stored in.
  EXPECT_EQ(recommend(nullptr, TOTAL_PARAM), "bac--");
  EXPECT_EQ(recommend(&vocalSong, TOTAL_PARAM), "cab--");
  // The 5 fans of card a put it behind b and c, which have none.
  EXPECT_EQ(recommend(nullptr, FAN_GET), "bca--");
  EXPECT_EQ(recommend(nullptr, EVENT, {1}), "ac---");
  // Four chosen attributes count as all of them, which turns the filter off, even though no card
  // has attribute 9.
  EXPECT_EQ(recommend(nullptr, EVENT, {9, 9, 9, 9}), "abc--");
  EXPECT_EQ(recommend(nullptr, EVENT, {1}, {2}), "c----");
  EXPECT_EQ(recommend(nullptr, EVENT, {}, {}, {102}), "b----");
}

// The popup offers three kinds of live skill, each of which stands for the types that do its work.
TEST_F(DeckUtilTest, TheRecommendationKeepsCardsOfEverySkillType) {
  using Ids = std::vector<int>;
  ServerData::userCard->Merge(JsonRows{R"([{"id":"d","cardId":4,"level":1},
                                           {"id":"e","cardId":5,"level":1}])"});
  const auto recommend = [](Ids skills) {
    const auto deck =
        DeckUtil::RecommendDeck(nullptr, FILTER_IMPORTANT::TOTAL_PARAM, {}, skills, {});
    std::string ids;
    for (const std::string& id : DeckUtil::GetCardIds(deck)) ids += id.empty() ? "-" : id;
    return ids;
  };
  // By total power the order is d, b, e, a, c. Choice 1 lets through skill types 1 and 5, held by
  // a and e, and choice 2 lets through types 2 and 4, held by b, c and d.
  EXPECT_EQ(recommend({1, 2, 3}), "dbeac");
  EXPECT_EQ(recommend({1}), "ea---");
  EXPECT_EQ(recommend({2}), "dbc--");
}

TEST_F(DeckUtilTest, AMusicFilterThatChoosesEverythingIsOff) {
  using enum AppliEnum::MusicCategory;
  LocalSaveQuest& save = LocalSaveQuest::Instance();
  save.filterCategory = {ORIGINAL, COVER, SOLO, MV};
  // The entries that resize adds are all alike, so it is their number that counts: twelve means
  // every member, and one fewer turns the filter on.
  save.filterMember.resize(12);
  save.releaseStatus = {0};
  EXPECT_FALSE(QuestUtil::IsMusicFilterOn());
  save.filterMember.pop_back();
  EXPECT_TRUE(QuestUtil::IsMusicFilterOn());
}

}  // namespace
}  // namespace ostrel
