/*
 * Reads stories through the endpoints, then looks at the player's chapter rows on the server to
 * see what each reading left there. A chapter's row holds lists of read, released and favourite
 * stories and of rewards received, and side and profile stories are kept in it beside the artist
 * stories. Because a reading releases later stories, the tests must read in story order. Two
 * helpers fetch stored rows, one builds a reading from a story id, and one looks for a reason
 * among the rewards.
 */
#include "data/api/endpoints/story_endpoints.h"
#include "data/api/models/common_key_models.h"
#include "data/api/models/user_models.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "server/api/call.h"
#include "server/rules/growth.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using Stories = ServerTest;
using AppliEnum::ReasonType;

constexpr int kFirstChapter = 10101;
constexpr int kSecondChapter = 10102;

// Returns a copy, so changing it does not change the stored row. A chapter without a row gives a
// default model, whose chapterId of 0 tells the two apart.
UserStoryMainModel ChapterRow(Call& call, int chapterId) {
  const auto row =
      call.Me().TableOf<UserStoryMainModel>().FindBy(&UserStoryMainModel::chapterId, chapterId);
  return row ? *row : UserStoryMainModel{};
}

std::string Confirmed(Call& call, const char* type) {
  const auto row =
      call.Me().TableOf<UserConfirmModel>().FindBy(&UserConfirmModel::type, std::string(type));
  return row ? row->data : "";
}

// The part and the chapter are cut from the id by integer division: 1010102 gives part 101 and
// chapter 10101.
StoryMainReadPost Artist(int storyId) {
  return {.typeId = 1, .partId = storyId / 10000, .chapterId = storyId / 100, .episodeId = storyId};
}

bool PaysFor(const BaseAppliResponse& answer, ReasonType reason) {
  return std::ranges::any_of(
      answer.reward, [&](const auto& reward) { return ReasonType{reward->reasonId} == reason; });
}

TEST_F(Stories, AReadingPaysOnceAndReleasesWhatFollowsIntoTheNextChaptersRow) {
  LogIn();
  EXPECT_EQ(Post(kStoryMainReadEndpoint, Artist(1010102)), nullptr) << "still locked";
  const auto first = Post(kStoryMainReadEndpoint, Artist(1010101));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(PaysFor(*first, ReasonType::STORY_FIRST_READ));
  ASSERT_EQ(first->user_story_main.size(), 1u);
  EXPECT_EQ(first->user_story_main[0]->readStoryIds, "1010101");
  // The row lists the story just read and the one that it unlocked, so 1010102, refused a moment
  // ago, can be read next.
  EXPECT_EQ(first->user_story_main[0]->releasedStoryIds, "1010101|1010102");
  EXPECT_TRUE(Post(kStoryMainReadEndpoint, Artist(1010101))->reward.empty());

  Post(kStoryMainReadEndpoint, Artist(1010102));
  const auto third = Post(kStoryMainReadEndpoint, Artist(1010103));
  ASSERT_NE(third, nullptr);
  OnServer([&](Call& call) {
    const UserStoryMainModel next = ChapterRow(call, kSecondChapter);
    EXPECT_EQ(next.partId, 101);
    // The third reading ends what this chapter releases in order, and the next artist story goes
    // into a row of its own: 1010201 / 100 is 10102.
    EXPECT_EQ(next.releasedStoryIds, "1010201");
    // Each reading released the side and profile stories that wait for it, and they are announced.
    EXPECT_EQ(Confirmed(call, "story_released"), "3103001|2104001|3102001|2101001");
    // A profile story has no chapter in its id, yet it is released into the row of the chapter
    // whose reading opened it.
    EXPECT_TRUE(IdList::Contains(ChapterRow(call, kFirstChapter).releasedStoryIds, 2101001));
  });

  // A side story that also wants fans comes with them, whatever brings them.
  OnServer([&](Call& call) {
    EXPECT_FALSE(IdList::Contains(ChapterRow(call, kFirstChapter).releasedStoryIds, 3101001));
    call.Me().User().totalFan = 150;
    // Changing the fans alone releases nothing; this call compares the stories still waiting with
    // what the player now has.
    ReleaseEarnedStories(call);
    EXPECT_TRUE(IdList::Contains(ChapterRow(call, kFirstChapter).releasedStoryIds, 3101001));
  });
  const auto side = Post(kStoryMainReadEndpoint, {.typeId = 3, .episodeId = 3101001});
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(PaysFor(*side, ReasonType::STORY_FIRST_READ));
  EXPECT_EQ(Post(kStoryMainReadEndpoint, {.typeId = 2, .episodeId = 3101001}), nullptr)
      << "the type must be the story's";

  // The list must survive a restart, and the refused reading above must not have added a second
  // 3101001.
  RestartServer();
  OnServer([&](Call& call) {
    EXPECT_EQ(ChapterRow(call, kFirstChapter).readStoryIds, "1010101|1010102|1010103|3101001");
  });
}

TEST_F(Stories, FavouritesAreSetAndTakenBackOnTheStorysChapter) {
  LogIn();
  const auto favor = [&](int storyId, int typeId, int isFavorite) {
    return Post(kStoryMainFavoriteEndpoint,
                {.typeId = typeId, .storyId = storyId, .isFavorite = isFavorite});
  };
  // Nothing has been read yet: a story can be a favourite while it is still locked, as long as its
  // chapter has a row.
  ASSERT_NE(favor(1010102, 1, 1), nullptr);
  ASSERT_NE(favor(2101001, 2, 1), nullptr);
  // Setting a favourite twice must not list it twice.
  favor(2101001, 2, 1);
  OnServer([&](Call& call) {
    EXPECT_EQ(ChapterRow(call, kFirstChapter).favoriteStoryIds, "1010102|2101001");
  });
  const auto off = favor(1010102, 1, 0);
  ASSERT_EQ(off->user_story_main.size(), 1u);
  EXPECT_EQ(off->user_story_main[0]->favoriteStoryIds, "2101001");
  EXPECT_EQ(favor(9999999, 1, 1), nullptr);
  EXPECT_EQ(favor(1020101, 1, 1), nullptr) << "a chapter not reached has no row to hold it";
  // The refusal must not have created the row either.
  OnServer([&](Call& call) { EXPECT_EQ(ChapterRow(call, 10201).chapterId, 0); });
}

TEST_F(Stories, AChaptersRewardsWaitForItsReadCountAndArePaidOnce) {
  LogIn();
  const auto receive = [&](std::vector<int> targets) {
    return Post(kStoryMainChapterRewardEndpoint,
                {.partId = 101, .chapterId = kFirstChapter, .targetMission = std::move(targets)});
  };
  EXPECT_EQ(receive({2}), nullptr);
  Post(kStoryMainReadEndpoint, Artist(1010101));
  Post(kStoryMainReadEndpoint, Artist(1010102));
  // A claim is taken whole or not at all. The 2 in it is earned, but it is not paid here, which is
  // why claiming it alone still works below.
  EXPECT_EQ(receive({2, 5}), nullptr) << "two read are not five";
  EXPECT_EQ(receive({3}), nullptr) << "no such count";

  const auto paid = receive({2});
  ASSERT_NE(paid, nullptr);
  EXPECT_TRUE(PaysFor(*paid, ReasonType::STORY_MISSION));
  EXPECT_EQ(receive({2}), nullptr);

  // Side and profile stories count with the artist stories.
  Post(kStoryMainReadEndpoint, Artist(1010103));
  // With three artist stories read, this one and the next make the five that the second reward
  // asks for.
  Post(kStoryMainReadEndpoint, {.typeId = 3, .episodeId = 3103001});
  Post(kStoryMainReadEndpoint, {.typeId = 2, .episodeId = 2104001});
  ASSERT_NE(receive({5}), nullptr);
  // Received counts are joined with $, unlike the story lists, which use |.
  OnServer([&](Call& call) { EXPECT_EQ(ChapterRow(call, kFirstChapter).receivedMission, "2$5"); });
}

// A member's favourite thing waits for her own story, whose first reading tells it.
TEST_F(Stories, AMembersOwnStoryOpensHerDocument) {
  LogIn();
  Post(kStoryMainReadEndpoint, Artist(1010101));
  Post(kStoryMainReadEndpoint, Artist(1010102));
  const auto first = Post(kStoryMainReadEndpoint, Artist(1010103));
  // The artist readings only release her story; the document comes with reading it.
  EXPECT_TRUE(first->user_member_personal.empty());
  const auto own = Post(kStoryMainReadEndpoint, {.typeId = 2, .episodeId = 2101001});
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->user_member_personal.size(), 1u);
  EXPECT_EQ(own->user_member_personal[0]->memberId, 101);
  EXPECT_EQ(own->user_member_personal[0]->personalId, 1013);
  EXPECT_TRUE(Post(kStoryMainReadEndpoint, {.typeId = 2, .episodeId = 2101001})
                  ->user_member_personal.empty());
}

}  // namespace
}  // namespace ostrel::server
