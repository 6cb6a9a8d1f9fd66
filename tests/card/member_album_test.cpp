#include <fmt/format.h>
#include <gmock/gmock.h>

#include "card/album/member_album_rules.h"
#include "card/album/member_card_page.h"
#include "card/album/member_story_page.h"
#include "card/album/member_top_page.h"
#include "data/master/grade_tables.h"
#include "data/master/member_tables.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "engine/scene/scene.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"

namespace ostrel::MemberAlbum {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Hikari (101) has a card whose stages show the pictures A, A, B, A, a card of one picture, and a
// card whose stages are not in the tables at all.
const TableRows kAlbumTables = {
    {"/card", R"([{"id":901,"memberId":101},{"id":902,"memberId":101},{"id":903,"memberId":102},
                  {"id":904,"memberId":101}])"},
    {"/card/exceed/901", R"([{"id":1,"exceed":0,"image":"a"},{"id":2,"exceed":1,"image":"a"},
                             {"id":3,"exceed":2,"image":"b"},{"id":4,"exceed":3,"image":"a"}])"},
    {"/card/exceed/902", R"([{"id":1,"exceed":0,"image":"c"},{"id":2,"exceed":1,"image":"c"}])"},
    {"/card/exceed/903", R"([{"id":1,"exceed":0,"image":"d"}])"},
    {"/member/voice", R"([{"id":1,"memberId":101},{"id":2,"memberId":101},{"id":3,"memberId":101},
                          {"id":4,"memberId":102}])"},
};

class MemberAlbumRules : public testing::Test {
 protected:
  MemberAlbumRules() {
    LoadMasterTables(kAlbumTables);
    ServerData::Reset();
    ServerData::userCard->Merge(
        JsonRows{R"([{"id":"c1","cardId":901,"exceed":2,"Favorite":"0|3"}])"});
    ServerData::userMemberVoice->Merge(
        JsonRows{R"([{"id":"v2","memberId":101,"memberVoiceId":2}])"});
  }
  static void Confirm(const std::string& type, const std::string& data) {
    ServerData::userConfirm->Merge(JsonRows{R"([{"id":")" + type + R"(","type":")" + type +
                                            R"(","data":")" + data + R"("}])"});
  }
};

TEST_F(MemberAlbumRules, ARepeatedPictureCountsOnceAndOnlyCollectedPicturesAreNew) {
  EXPECT_THAT(GetCardPictures(101), ElementsAre(FieldsAre(901, 0), FieldsAre(901, 2),
                                                FieldsAre(901, 3), FieldsAre(902, 0)));
  // Stage 2 collects the pictures of stages 0 and 2; the card that is not owned adds only to
  // the total. No marks sent: nothing is new.
  EXPECT_EQ(GetMemberCardInfo(101), (CollectionInfo{2, 4, false}));

  Confirm("photo", "901_3|902_0");
  EXPECT_FALSE(GetMemberCardInfo(101).isNew);
  Confirm("photo", "902_0|901_2");
  EXPECT_TRUE(GetMemberCardInfo(101).isNew);

  // A line that the player lacks does not light the mark, one that she has does.
  Confirm("voice", "1");
  EXPECT_EQ(GetMemberVoiceInfo(101), (CollectionInfo{1, 3, false}));
  Confirm("voice", "1|2");
  EXPECT_EQ(GetMemberVoiceInfo(101), (CollectionInfo{1, 3, true}));
  EXPECT_EQ(GetMemberVoiceInfo(102), (CollectionInfo{0, 1, false}));
}

TEST_F(MemberAlbumRules, FansToTheNextRankAndFavouritePictures) {
  LoadMasterTables({{"/grade/member/rank", R"([{"id":1,"memberFan":0},{"id":2,"memberFan":300},
                                              {"id":3,"memberFan":900}])"}});
  const auto ranks = MasterDataAccessor::gradeMemberRank.All().ToVector();
  // At the top rank the last threshold less the fans: 0 or less.
  const std::pair<int, int> fans[] = {{0, 300}, {299, 1}, {300, 600}, {900, 0}, {1000, -100}};
  for (const auto& [fan, next] : fans) EXPECT_EQ(GetNextRankFans(fan, ranks), next) << fan;
  EXPECT_EQ(GetNextRankFans(50, {}), -50);

  const std::tuple<std::string, int, std::string> toggles[] = {
      {"0|3", 2, "0|3|2"}, {"2", 2, ""}, {"", 2, "2"}, {"2|5|2", 2, "5"}};
  for (const auto& [favorite, stage, expected] : toggles) {
    EXPECT_EQ(ToggleFavorite(favorite, stage), expected) << favorite;
  }
  EXPECT_THAT(convertFavoriteToList("7"), ElementsAre(7));
  EXPECT_THAT(convertFavoriteToList(""), testing::IsEmpty());
}

// A member released after the player's rows were made has none: she shows no fans at the first
// rank, and a player without rows at all starts on the first listed member.
TEST_F(MemberAlbumRules, AMemberWithoutARowHasNoFansAtTheFirstRank) {
  LoadMasterTables({{"/grade/member/rank", R"([{"id":1,"memberFan":0},{"id":2,"memberFan":300}])"},
                    {"/member", R"([{"id":105},{"id":101}])"}});
  const auto ranks = MasterDataAccessor::gradeMemberRank.All().ToVector();
  const auto members = MasterDataAccessor::member.All().ToVector();
  const Rows<UserMemberModel> rows = JsonRows{R"([{"id":"m","memberId":103,"fan":40}])"};

  const UserMemberModel missing = GetUserMember(105, rows, ranks);
  EXPECT_EQ(missing.memberId, 105);
  EXPECT_EQ(missing.fan, 0);
  EXPECT_EQ(missing.gradeMemberRankId, 1);
  EXPECT_EQ(GetUserMember(103, rows, ranks).fan, 40);

  EXPECT_EQ(GetFirstMemberId(rows, members), 103);
  EXPECT_EQ(GetFirstMemberId({}, members), 105);
  EXPECT_EQ(GetFirstMemberId({}, {}), 0);
}

class MemberTop : public GameTest {};

// The page itself, with the member store emptied: it lists the members and shows the first.
TEST_F(MemberTop, OpensOnTheFirstListedMemberWhenThePlayerHasNoMemberRows) {
  ServerData::userMember->Update({}, true);
  Play("tap OnClickMenu\ntap OnClickMember\nwait page member_top\nwait idle\nwait text 300人");
  const auto page = Scene::Find<MemberTopPrefabSceneController>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->ChosenMemberId(), MemberMasterAccessor::GetAvailableList().front()->id);
  Play("tap 緋村 あかね\nwait idle\nwait text 0人");
  EXPECT_EQ(page->ChosenMemberId(), 102);
}

// A member's stories, reached from her album.
class MemberStories : public GameTest {
 protected:
  void SetUp() override {
    Play(
        "tap OnClickMenu\ntap OnClickMember\nwait page member_top\ntap 常盤 わかば\nwait idle\n"
        "tap OnClickStory\nwait page member_story\nwait idle");
  }

  // The mark of the first story in the list, which the first heart of the list shows.
  static bool IsFirstFavourite() {
    for (const auto& entry : Scene::Find<MemberStoryListController>()->Shown()) {
      if (entry.storyCommonData) return entry.isFavorite;
    }
    ADD_FAILURE() << "the list shows no story";
    return false;
  }
};

// A refused mark goes back to what the server keeps, whether the refusal is told or not.
TEST_F(MemberStories, ARefusedFavouriteGoesBackToWhatTheServerKeeps) {
  for (const char* refusal :
       {"code 100001\ntap OnClickFavorite\nwait open simpleerrorpopup\ntap 閉じる",
        "code 600001\ntap OnClickFavorite"}) {
    Play(fmt::format("server fail story/main/favorite {}\nwait idle", refusal));
    EXPECT_FALSE(IsFirstFavourite()) << refusal;
  }
  Play("tap OnClickFavorite\nwait idle\nexpect requests 3 story/main/favorite");
  EXPECT_TRUE(IsFirstFavourite());
}

// Hikari's pictures, two of them new, reached from her album.
class MemberCards : public GameTest {
 protected:
  void SetUp() override {
    Play(
        "tap OnClickMenu\ntap OnClickMember\nwait page member_top\nwait idle\n"
        "tap OnClickCard\nwait page member_card\nwait idle\nwait text NEW");
  }
};

// A way back that the server turns away, in clearing the marks or in bringing the member top,
// leaves the player on the pictures, and the back key then takes them back and clears the marks.
TEST_F(MemberCards, ABackTurnedAwayStaysAndTheNextBackLeaves) {
  for (const char* path : {"confirm/update", "album/voice"}) {
    Play(
        fmt::format("server fail {} code 100001\nback\nwait open simpleerrorpopup\ntap 閉じる\n"
                    "wait closed simpleerrorpopup\nwait idle",
                    path));
    EXPECT_TRUE(Scene::Find<MemberCardPrefabSceneController>()) << path;
  }
  // The home page's own, then one at each back: the marks are cleared again until a back leaves.
  Play("wait text NEW\nback\nwait page member_top\nexpect requests 4 confirm/update");
  Play("tap OnClickCard\nwait page member_card\nwait idle\nwait gone NEW");
}

}  // namespace
}  // namespace ostrel::MemberAlbum
