/*
 * Checks what is derived from a card the player owns: status, level and fan caps, the experience
 * gauge, skill texts, and the stories and voices tied to it. Most tests build a card with Card(),
 * change the few fields that matter and compare the result with master tables loaded just before.
 * The last test runs the same functions over each card of the sample data, to catch rows that
 * don't fit together.
 */
#include "data/rules/card_util.h"

#include <gtest/gtest.h>

#include "data/api/models/card_models.h"
#include "data/master/card_tables.h"
#include "data/rules/card_growth.h"
#include "tests/fixtures/master_data.h"

namespace ostrel::CardUtil {
namespace {

// Exceed, experience and the status ranks keep their defaults, so a test shows every other value
// it relies on.
UserCardModel Card(int cardId, int level) {
  UserCardModel card;
  card.cardId = cardId;
  card.level = level;
  card.skillLevel = 1;
  return card;
}

TEST(CardUtilTest, StatusRoundsTiesToEvenAndAddsItsBonuses) {
  LoadMasterTables({{"/constant", R"([{"id":20017,"value":"3"},{"id":20018,"value":"5"}])"},
                    {"/card", R"([{"id":1,"attribute1Max":5,"attribute1AwakeningMax":15,
                                   "attribute2Max":7,"attribute2AwakeningMax":7,
                                   "attribute3StatusRankUp":"10|20|30|40|50"}])"},
                    {"/card/exceed/1", R"([{"exceed":1,"bonusStatusAttribute4":1},
                                           {"exceed":2,"bonusStatusAttribute4":10},
                                           {"exceed":3,"bonusStatusAttribute4":100}])"}});
  // Level 2 is halfway from 1 to the 3 in the constants, which makes 2.5 of the maximum 5 and 3.5
  // of 7. Ties go to the even number, so 2 and 4; rounding half up would give 3 and 4.
  EXPECT_EQ(GetStatus(Card(1, 2)), (CardStatusData{2, 4, 0, 0, 6}));

  UserCardModel grown = Card(1, 4);
  grown.statusRankAttribute3 = 3;
  grown.exceed = 2;
  // Level 4 is halfway from 3 to 5, so attribute 1 is 5 + (15 - 5) / 2 = 10. Ranks and exceed
  // steps add up: rank 3 gives 10 + 20 + 30 = 60, and exceed 2 gives 1 + 10 = 11.
  EXPECT_EQ(GetStatus(grown), (CardStatusData{10, 7, 60, 11, 88}));
}

TEST(CardUtilTest, TheFanCapPrefersTheCardsOwnRows) {
  LoadSampleMasterData(
      {{"/card/maxlevel", R"([{"rarity":1,"fan":100},{"rarity":1,"exceedStep":1,"fan":200},
                                               {"cardId":101102,"fan":7}])"}});
  UserCardModel card = Card(101101, 1);
  card.exceed = 1;
  card.skillLevel = 3;
  // The row of step 1 gives 200, and each of the two skill levels above the first adds 250.
  EXPECT_EQ(GetMaxFanNum(card), 200 + 2 * 250);
  EXPECT_EQ(GetMaxFanNum(Card(101102, 1)), 7);
  card.cardId = 101102;
  // The card has a row of its own, but none for step 1. The result is 0, with neither the rarity's
  // 200 nor the additions for skill levels.
  EXPECT_EQ(GetMaxFanNum(card), 0);
}

TEST(CardUtilTest, TheGaugeIsFullAtTheCap) {
  LoadMasterTables({{"/card", R"([{"id":1}])"},
                    {"/card/maxlevel", R"([{"value":3}])"},
                    {"/card/level/rarity/0", R"([{"id":1},{"id":2,"totalExperience":10},
                         {"id":3,"totalExperience":40},{"id":4,"totalExperience":90}])"}});
  UserCardModel card = Card(1, 2);
  card.experience = 15;
  // Level 2 starts at 10 and level 3 at 40, so experience 15 is 5 into a span of 30.
  EXPECT_EQ(GetExpData(card), (ExpData{2, 5, 30, 3, 3}));
  // At the cap the last span is shown as full, 30 of 30, although this card's experience is unset
  // and the table goes on to level 4. A needed amount of 0 would leave the gauge nothing to divide
  // by.
  EXPECT_EQ(GetExpData(Card(1, 3)), (ExpData{3, 30, 30, 3, 3}));
}

TEST(CardUtilTest, TheExperienceCapStopsAtTheLastLevelOfItsTable) {
  // Card 1 and the first two cap rows name no rarity, which reads as 0 and leads them to the level
  // table of rarity 0. Card 2 has a cap of 3 but no level table.
  LoadMasterTables({{"/card", R"([{"id":1},{"id":2,"rarity":1}])"},
                    {"/card/maxlevel", R"([{"value":3},{"exceedStep":1,"value":9},
                                           {"rarity":1,"value":3}])"},
                    {"/card/level/rarity/0", R"([{"id":1},{"id":2,"totalExperience":10},
                         {"id":3,"totalExperience":40},{"id":4,"totalExperience":90}])"}});
  UserCardModel card = Card(1, 1);
  EXPECT_EQ(CardGrowth::GetMaxExperience(card), 40);
  card.exceed = 1;
  EXPECT_EQ(CardGrowth::GetMaxExperience(card), 90) << "a cap past the table";
  EXPECT_EQ(CardGrowth::GetMaxExperience(Card(2, 1)), 0) << "a rarity without levels";
}

TEST(CardUtilTest, CentreSkillsTargetAMemberOrAnAttribute) {
  LoadSampleMasterData(
      {{"/card/skill/center/master", R"([{"id":101,"type":1,"value1":101,"value2":2,"value3":1.5},
                            {"id":102,"type":2,"value1":1,"value3":10},{"id":103,"type":3,"value3":10}])"}});
  const CenterSkillParamData byMember = GetCenterSkillData(101101);
  // Type 1 reads value1 as the member, value2 as the attribute to raise and value3 as the
  // percentage. Type 2 reads value1 as the attribute of the cards and raises all four statuses by
  // value3. Type 3 leaves the data empty.
  EXPECT_EQ(byMember, (CenterSkillParamData{.targetMemberId = 101, .upPercentAttribute2 = 1.5f}));
  EXPECT_TRUE(IsCenterSkillEffectedCard(byMember, Card(404101, 1)));
  EXPECT_FALSE(IsCenterSkillEffectedCard(byMember, Card(404102, 1)));
  EXPECT_EQ(GetCenterSkillData(101102), (CenterSkillParamData{0, 1, 10, 10, 10, 10}));
  EXPECT_EQ(GetCenterSkillData(101103), CenterSkillParamData{});

  EXPECT_EQ(GetCenterSkillDescription(101), "朝比奈 ひかりのダンスステータスが1.5%アップ");
  EXPECT_EQ(GetCenterSkillDescription(102), "ボーカルタイプの全ステータスが10%アップ");
}

TEST(CardUtilTest, ALiveSkillsTextHasThreeParts) {
  LoadMasterTables(
      {{"/card/skill/ingame/live/master", R"([{"id":1,"conditionType1":2,"conditionType2":1},
                                                           {"id":2}])"},
       {"/card/skill/ingame/type", R"([{"description":"[value1]秒"}])"},
       {"/card/skill/ingame/live/detail/1",
        R"([{"id":1,"condition1Value":20,"condition2Value":35,"value1":4.5},{"id":2}])"},
       {"/card/skill/ingame/live/detail/2", R"([{"id":1,"value1":3}])"}});
  EXPECT_EQ(GetLiveSkillDescription(1, 1), "perfect判定20回につき、35%の確率で、4.5秒");
  // Skill 2 has no conditions, so its first two parts are empty and only their separators remain.
  // The last argument wraps the value in a colour tag.
  EXPECT_EQ(GetLiveSkillDescription(2, 1, true), "、、<color=#00ACF8>3</color>秒");
  EXPECT_EQ(GetLiveSkillLevelText(1, 1), "Lv.1/2");
}

TEST(CardUtilTest, FindsWhatACardReleases) {
  // An ampersand joins several conditions, and a 5 followed by a card id ties the row to that
  // card, even when it isn't the first condition.
  LoadSampleMasterData({{"/story/main/profile/112", R"([{"releaseConditions":"5-404112"}])"},
                        {"/member/voice", R"([{"releaseConditions":"4-0-1&5-404101"}])"}});
  EXPECT_TRUE(IsAttachedStory(404112));
  EXPECT_FALSE(IsAttachedStory(404101));
  EXPECT_TRUE(IsAttachedVoice(404101));
  EXPECT_FALSE(IsCardVoiceReleaseCondition(404101));
}

TEST(CardUtilTest, AMemberWithoutProfileStoriesHasNoneToGive) {
  // Member 113 has no profile story table. The search has to pass over that and go on to the side
  // episodes, where card 404113 is found.
  LoadMasterTables({{"/story/main/part", "[]"},
                    {"/member", R"([{"id":112,"releaseAt":"2020-01-01 00:00:00"},
                       {"id":113,"releaseAt":"2020-01-01 00:00:00"}])"},
                    {"/story/main/profile/112", R"([{"releaseConditions":"5-404112"}])"},
                    {"/story/main/side/episode", R"([{"releaseConditions":"5-404113"}])"}});
  EXPECT_TRUE(IsAttachedStory(404112));
  EXPECT_TRUE(IsAttachedStory(404113));
  EXPECT_FALSE(IsAttachedStory(404101));
}

TEST(CardUtilTest, EverySampleCardCanGrowToItsLastStep) {
  LoadSampleMasterData();
  for (const auto& row : MasterDataAccessor::card.All()) {
    UserCardModel card = Card(row->id, 1);
    const int firstTotal = GetStatus(card).total;
    // Exceed is raised before GetMaxLevel is asked, because the cap depends on the step the card
    // has at that moment.
    card.exceed = 4;
    card.skillLevel = 10;
    card.level = GetMaxLevel(card);
    SCOPED_TRACE(GetCardName(row->id));
    EXPECT_GT(GetStatus(card).total, firstTotal);
    EXPECT_GT(GetExpData(card).needExp, 0);
    EXPECT_GT(GetMaxFanNum(card), 0);
    // A bracket left in the text would be a placeholder such as [value1] that no value filled.
    EXPECT_EQ((GetLiveSkillDescription(card) + GetCenterSkillDescription(card)).find('['),
              std::string::npos);
  }
}

}  // namespace
}  // namespace ostrel::CardUtil
