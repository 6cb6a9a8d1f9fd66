/*
 * Turns story scripts into rows, reads meaning out of their column values, and looks up stories
 * and the player's progress through them. The first tests depend on their input alone: text goes
 * through Parse or TryParse, and single values through the StoryUtil helpers. The tests on the
 * fixture need small master tables in place first, because the lookups join those tables by id,
 * and some also read what the test has put into ServerData beforehand.
 */
#include "data/rules/csv_parser.h"
#include "data/rules/story_assets.h"
#include "data/rules/story_data.h"
#include "data/rules/story_text.h"
#include "data/rules/story_util.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_info.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

using namespace StoryUtil;
using Parser = CSVParser<StoryData>;

TEST(StoryScriptTest, ReadsColumnsByNameWithAnyLineEnd) {
  for (const std::string end : {"\n", "\r\n", "\r"}) {
    // The line end under test also stands inside the quoted message, where it is read as "\n"
    // whichever it was. The last row has no line end, and its final comma gives an empty zoom.
    const auto lines = Parser::Parse("message,extra,id,zoom" + end + "\"a," + end + "b\",?,1,1.5" +
                                     end + " c,,x,");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].message, "a,\nb");
    EXPECT_EQ(lines[0].zoom, 1.5f);
    EXPECT_EQ(lines[1].message, " c");
    // The id column holds "x" here: text that is no number leaves 0 and does not refuse the row.
    EXPECT_EQ(lines[1].id, 0);
  }
  // The second argument passes over one line, so the header is found below the title.
  EXPECT_EQ(Parser::Parse("a title\nid\n7", 1).at(0).id, 7);
  // Quotes that open in the middle of a value still shield the separator and are dropped, while a
  // comma is plain text in a TSV.
  EXPECT_EQ(TSVParser<StoryData>::Parse("id\tmessage\n1\ta,\"\t\"b").at(0).message, "a,\tb");

  const std::vector<StoryData> script{{.id = 3, .name = "ハル", .zoom = 1.25f}};
  EXPECT_EQ(ToJson(Parser::Parse(Parser::Reverse(script))), ToJson(script));
}

TEST(StoryScriptTest, ADamagedScriptIsAnError) {
  // An empty line counts as a row with one empty value, and a trailing comma opens one more value,
  // hence 1 and 3 against two columns. Rows are counted from the header, so the quote opened in
  // the first data row is reported in row 2.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Empty text cannot be parsed."},
      {"id,name\n1,a\n\n", "Vals Length Error : key = 2 vals =  1"},
      {"id,name\n1,a,", "Vals Length Error : key = 2 vals =  3"},
      {"id,name\n1,\"a\n2,b", "Unclosed quote in row 2."},
  };
  for (const auto& [csv, message] : cases) {
    EXPECT_THAT([&] { Parser::Parse(csv); }, testing::ThrowsMessage<ParseFailedException>(message));
    EXPECT_FALSE(Parser::TryParse(csv));
  }
}

struct Switches {
  bool isOn = false;
  OSTREL_FIELDS(Switches, isOn)
};

TEST(StoryScriptTest, AFieldThatNoColumnCanFillIsAFailureToo) {
  // Parse throws std::logic_error for the bool field, and TryParse has to turn that into an empty
  // result as well, not only the errors of damaged text.
  EXPECT_THROW(TSVParser<Switches>::Parse("isOn\n1"), std::logic_error);
  EXPECT_FALSE(TSVParser<Switches>::TryParse("isOn\n1"));
  EXPECT_FALSE(CSVParser<Switches>::TryParse("isOn\n1"));
}

TEST(StoryScriptTest, ColumnsNameTheirBundles) {
  std::vector<std::string> bundles;
  // The two figures of 101/1_1 have an atlas each but share one texture, which is listed once. The
  // name without such a number gets a texture alone, and the empty name adds nothing.
  for (const auto* chara : {"101/1_1_2", "101/1_1_3", "999/mob", ""})
    AddAssetBundleNameMember(bundles, chara);
  AddAssetBundleNameSound(bundles, AudioPaths::AudioType::VOICE, "v1");
  EXPECT_THAT(bundles,
              ElementsAre("misc/sprite_atlas/member/101/1_1_2_spriteatlas",
                          "misc/textures/story/member/101/1_1_png",
                          "misc/sprite_atlas/member/101/1_1_3_spriteatlas",
                          "misc/textures/story/member/999/mob_png", "raw/audio/voice/v1_acb"));

  // The parts of an effect are split at "|", with the id first. A line written as 3 is returned as
  // 2, counted from zero, and a part past the end reads as empty.
  EXPECT_EQ(GetBgEffectId("38001"), 38001);
  EXPECT_EQ(GetBgEffectLineValue("38001"), 0);
  EXPECT_EQ(GetBgEffectLineValue("38001|3"), 2);
  EXPECT_EQ(GetBgEffectMemberValue("39000|101/1_1_2"), 1);
  EXPECT_EQ(GetBgEffectData("39000|a", 2), "");
  // One figure stands left, right, or in the centre for any other place.
  for (const auto& [effect, side] : {std::pair{"39000|101/1_1_2|1", -1},
                                     {"39000|101/1_1_2|3", 1},
                                     {"39000|101/1_1_2|2", 0},
                                     {"39000|101/1_1_2", 0},
                                     {"39000|101/1_1_2|13", 0}}) {
    // The place is compared as a whole part, so "13" matches neither 1 nor 3 and gives the centre.
    EXPECT_EQ(GetOneFigureEffectSide(effect), side) << effect;
  }
}

TEST(StoryScriptTest, TagsAndSpeeds) {
  EXPECT_EQ(ReplaceUserName("[:fullName]、[:nickName]"), "山田ハル、ニックネーム");
  // The calls are chained, so the outer one must leave alone the colour tags that the inner one
  // has already put in.
  EXPECT_EQ(ReplaceImportantKeyCode(ReplaceNewWordKeyCode("《a》{b}")),
            "<color=#175AEB>a</color><color=#F72F77>b</color>");
  EXPECT_EQ(GetMessageSpeed(-1), 0.1f);
  EXPECT_NEAR(GetMessageSpeed(150), 0.02f, 1e-6);
  EXPECT_NEAR(GetPaginationTime(50), 1.55f, 1e-6);
}

class StoryStateTest : public EngineTest {
 protected:
  // The ids nest: artist story 1010201 begins with its chapter 10102, which begins with its part
  // 101. Profile and side stories have ids of their own and reach a chapter only through
  // artistStoryId.
  StoryStateTest() {
    LoadMasterTables({
        {"/story/main/part",
         R"([{"id":101},{"id":102},{"id":103,"releaseAt":"2999-01-01 00:00:00"}])"},
        {"/story/main/chapter/101", R"([{"id":10101},{"id":10102}])"},
        {"/story/main/chapter/102", R"([{"id":10201}])"},
        {"/story/main/artist/10102", R"([{"id":1010201,"nextStoryId":1010202},{"id":1010202}])"},
        {"/story/main/profile/105", R"([{"id":2105001,"artistStoryId":1010201}])"},
        {"/story/main/side/episode", R"([{"id":3001,"artistStoryId":1020101}])"},
    });
  }
};

// The first stories come before the registration, when the player's name on the server is only
// the one that every new player starts with.
TEST_F(StoryStateTest, TheNameTagsWaitForTheNamesThatThePlayerChose) {
  const std::string line = "[:lastName]さん、[:fullName]、[:firstName]、[:nickName]";
  UserModel user;
  user.playerId = "me";
  user.lastName = "星野";
  user.firstName = "あゆむ";
  user.nickName = "あゆ";
  // Bit 16 is the one that counts: with the three lower bits set, every name tag still gives the
  // general title.
  user.tutorial = 2 | 4 | 8;
  ServerData::userInfo->Update(user);
  EXPECT_EQ(ReplaceUserName(line),
            "プロデューサーさん、プロデューサー、プロデューサー、プロデューサー");
  user.tutorial |= 16;
  ServerData::userInfo->Update(user);
  EXPECT_EQ(ReplaceUserName(line), "星野さん、星野あゆむ、あゆむ、あゆ");
  user.tutorial = 0;
  // A completion time is enough by itself, even with no tutorial bit set.
  user.tutorialCompletedAt = "2027-01-15 12:00:00";
  ServerData::userInfo->Update(user);
  EXPECT_EQ(ReplaceUserName(line), "星野さん、星野あゆむ、あゆむ、あゆ");
}

TEST_F(StoryStateTest, StoriesAreListedWithTheirArtistStory) {
  EXPECT_EQ(GetPart(101020003), 1);
  EXPECT_EQ(GetChapter(101020003), 2);
  // The way goes from profile story 2105001 to artist story 1010201, and from there to chapter
  // 10102.
  EXPECT_EQ(GetChapterId(2105001), 10102);
  EXPECT_EQ(GetPartId(3001), 102);
  // An id found in no table gives part 0, and no common data below.
  EXPECT_EQ(GetPartId(4001), 0);
  EXPECT_EQ(GetStoryCommonData(2105001)->artistStoryId, 1010201);
  EXPECT_FALSE(GetStoryCommonData(4001));
}

TEST_F(StoryStateTest, TheNextChapterCrossesIntoReleasedPartsOnly) {
  EXPECT_EQ(GetNextMainStory(101, 10101)->chapterId, 10102);
  // 10102 is the last chapter of part 101, so the search goes on in part 102. After 10201 only
  // part 103 is left, whose release lies in 2999, and the answer is null.
  EXPECT_EQ(GetNextMainStory(101, 10102)->partId, 102);
  EXPECT_EQ(GetNextMainStory(102, 10201), nullptr);
}

TEST_F(StoryStateTest, FollowsWhatThePlayerHasReleasedAndRead) {
  EXPECT_FALSE(GetNextArtistStoryNotReleased());
  // Both lists are ids joined by "|". The profile story is released but not read, which is what
  // makes something unread in part 101 while part 102, without a row, has nothing.
  ServerData::userStoryMain->Merge(JsonRows{R"([{"id":"a","partId":101,"chapterId":10102,
      "releasedStoryIds":"1010201|2105001","readStoryIds":"1010201"}])"});
  EXPECT_TRUE(IsRead(1010201));
  EXPECT_FALSE(IsRead(2105001));
  EXPECT_TRUE(IsExistUnreadStory());
  EXPECT_FALSE(IsExistUnreadStory(102));
  // The profile story has the greater number and was released too, but it does not count as the
  // latest.
  EXPECT_EQ(GetLatestStoryId(), 1010201);
  // Found by following nextStoryId from 1010201 to the first story that is not among the released
  // ones.
  EXPECT_EQ(GetNextArtistStoryNotReleased()->id, 1010202);
}

}  // namespace
}  // namespace ostrel
