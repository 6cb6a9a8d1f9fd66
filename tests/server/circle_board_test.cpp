/*
 * Exercises the circle's message board as a player who has just joined one of the sample circles:
 * paging, checks on posts, deletion, the bound on posts, and replies from sample members. The
 * posted time of a message is both its sort key and the cursor for paging, so much here depends on
 * times being distinct and bounds being exclusive. Replies and the bound are tested by skipping
 * the wall clock between requests.
 */
#include <algorithm>
#include <chrono>
#include <set>

#include <gmock/gmock.h>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/endpoints/guild_endpoints.h"
#include "data/common/appli_enum/circles.h"
#include "engine/core/time.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using Select = AppliEnum::GuildBbsSelectType;

class CircleBoardServer : public ServerTest {
 protected:
  // Joining comes first, as the tests read and write the circle's board. The sample circle is
  // found by name, since its id is known from the list alone.
  void SetUp() override {
    me = LogIn();
    const auto list = Post(kGuildListEndpoint, {.policyIds = {1, 2, 3, 4, 5}});
    const auto circle = std::ranges::find_if(
        list->guild, [](const auto& c) { return c->name == "星見台の夜ふかし組"; });
    ASSERT_NE(circle, list->guild.end());
    ASSERT_TRUE(Post(kGuildApplyEndpoint, {.guildId = (*circle)->id}));
  }

  // A refused request also gives an empty page. targetTime is the bound for the two range
  // selections; the tests pass 0 with LATEST.
  Rows<GuildBbsModel> Page(Select select, std::int64_t targetTime) {
    const auto answer = Post(kGuildBbsMessagesEndpoint,
                             {.targetTime = targetTime, .selectType = static_cast<int>(select)});
    return answer ? answer->guild_bbs : Rows<GuildBbsModel>{};
  }

  // Gives 0 when the post is taken, otherwise the code of the refusal.
  int CodeOfPost(int bbsType, std::string message) {
    return Post(kGuildBbsTalkEndpoint, {.bbsType = bbsType, .message = std::move(message)})
               ? 0
               : apiErrors.back().resultCode;
  }

  std::string me;
};

// Equal times still count as sorted here; that no two posts share a time is checked separately
// while paging.
bool IsNewestFirst(const Rows<GuildBbsModel>& page) {
  return std::ranges::is_sorted(page, std::greater{}, &GuildBbsModel::postedTime);
}

// Paging back from the newest page reaches the first post once each, with no post twice.
TEST_F(CircleBoardServer, PagesRunNewestFirstStrictlyBeyondTheirBound) {
  auto page = Page(Select::LATEST, 0);
  ASSERT_FALSE(page.empty());
  std::set<std::string> seen;
  // Times must differ because the next page starts strictly before the oldest one seen: of two
  // posts with the same time on either side of a page's edge, the second would be skipped.
  std::set<std::int64_t> times;
  int pages = 0;
  while (!page.empty()) {
    ASSERT_TRUE(IsNewestFirst(page));
    for (const auto& post : page) {
      EXPECT_TRUE(seen.insert(post->id).second) << post->id;
      EXPECT_TRUE(times.insert(post->postedTime).second) << post->postedTime;
      // A post either refers to a prepared text by number or carries its own.
      EXPECT_TRUE(post->descMessageId != 0 || !post->message.empty());
    }
    const auto oldest = page.back()->postedTime;
    page = Page(Select::OLD_RANGE, oldest);
    for (const auto& post : page) EXPECT_LT(post->postedTime, oldest);
    ++pages;
  }
  // With a single page the loop would have tested no paging.
  EXPECT_GT(pages, 1);
  EXPECT_TRUE(Page(Select::OLD_RANGE, 0).empty()) << "nothing is older than the start";

  const auto newest = Page(Select::LATEST, 0).front()->postedTime;
  EXPECT_TRUE(Page(Select::LATEST_RANGE, newest).empty());
  ASSERT_EQ(CodeOfPost(1, "おはよう"), 0);
  ASSERT_EQ(CodeOfPost(1, "<b>今日も</b>"), 0);
  // The bound itself is left out, so exactly the two posts just made come back.
  const auto newer = Page(Select::LATEST_RANGE, newest);
  ASSERT_EQ(newer.size(), 2u);
  EXPECT_TRUE(IsNewestFirst(newer));
  EXPECT_EQ(newer.front()->message, "<b>今日も</b>") << "kept as written";
  EXPECT_GT(newer.back()->postedTime, newest);
}

TEST_F(CircleBoardServer, PostsAreCheckedAndOnlyOwnOnesDeleted) {
  Page(Select::LATEST, 0);
  // The limit counts characters, not bytes: one kana and 49 letters are 50 characters but 52
  // bytes, and are accepted, while 51 letters are not. A message of type 2 must be the plain
  // number of a stamp the player has, so a path or a number with a suffix is refused. Type 3 is
  // not open to players.
  const struct {
    int bbsType;
    std::string message;
    int code;
  } cases[] = {
      {1, "", 603000},
      // The input field's limit, which the board's rows are laid out for.
      {1, std::string(51, 'a'), 603000},
      {1, "あ" + std::string(49, 'a'), 0},
      {2, "1", 0},
      {2, "10", 603000},  // not among the player's stamps
      {2, "../../common/textures/icons", 603000},
      {2, "1_png", 603000},
      {3, "x", 603000},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(CodeOfPost(row.bbsType, row.message), row.code);
  }
  ASSERT_EQ(CodeOfPost(1, "消します"), 0);
  const auto page = Page(Select::LATEST, 0);
  // A descMessageId of 0 leaves out notes that the server made in the player's name.
  const auto mine = std::ranges::find_if(page, [&](const auto& p) {
    return p->playerId == me && p->descMessageId == 0 && p->message == "消します";
  });
  const auto others = std::ranges::find_if(page, [&](const auto& p) { return p->playerId != me; });
  ASSERT_NE(mine, page.end());
  ASSERT_NE(others, page.end());
  // A member may delete only their own posts, and a refusal deletes none of those asked.
  EXPECT_FALSE(Post(kGuildBbsDeleteEndpoint, {.bbsIds = {(*mine)->id, (*others)->id}}));
  EXPECT_TRUE(Post(kGuildBbsDeleteEndpoint, {.bbsIds = {(*mine)->id}}));
  const auto after = Page(Select::LATEST, 0);
  EXPECT_EQ(std::ranges::count(after, (*mine)->id, &GuildBbsModel::id), 0);
  EXPECT_EQ(std::ranges::count(after, (*others)->id, &GuildBbsModel::id), 1);
}

// One player's script posted 4012 times in 77 s.
TEST_F(CircleBoardServer, OnePlayersPostsAreBoundWithinASpan) {
  using namespace std::chrono_literals;
  constexpr int kTooManyPosts = 100004;
  // Walks the whole board from the newest page back and counts the player's posts, so none is
  // missed when they fill several pages.
  const auto posts = [this] {
    std::size_t count = 0;
    for (auto page = Page(Select::LATEST, 0); !page.empty();
         page = Page(Select::OLD_RANGE, page.back()->postedTime)) {
      count += std::ranges::count(page, me, &GuildBbsModel::playerId);
    }
    return count;
  };
  // The note that the player has joined is hers too.
  const std::size_t before = posts();
  for (int count = 0; count < 30; ++count) ASSERT_EQ(CodeOfPost(1, "またね"), 0) << count;
  // Thirty posts at minute 0 fill the bound. Minutes 5 and 9 are refused, and minute 10 is
  // accepted again.
  Time::SkipWallClock(5min);
  for (const auto wait : {0min, 4min}) {
    Time::SkipWallClock(wait);
    // Its refusal is read below.
    ASSERT_EQ(CodeOfPost(1, "もう一度"), kTooManyPosts);
    EXPECT_THAT(apiErrors.back().errorMessage, testing::HasSubstr("the next is taken from"));
    EXPECT_EQ(CodeOfPost(2, "1"), kTooManyPosts) << "a stamp is a post too";
  }
  // The refused posts must not have reached the board.
  EXPECT_EQ(posts(), before + 30);
  Time::SkipWallClock(1min);
  EXPECT_EQ(CodeOfPost(1, "もう一度"), 0);
  EXPECT_EQ(posts(), before + 31);
}

TEST_F(CircleBoardServer, AMemberOfTheSampleWorldAnswersThePlayerLater) {
  Page(Select::LATEST, 0);
  ASSERT_EQ(CodeOfPost(1, "はじめまして"), 0);
  // Read at once, the player's post is still the newest; the reply needs time to pass.
  EXPECT_EQ(Page(Select::LATEST, 0).front()->playerId, me);
  Time::SkipWallClock(std::chrono::seconds(30));
  const auto page = Page(Select::LATEST, 0);
  EXPECT_NE(page.front()->playerId, me);
  EXPECT_EQ(page[1]->message, "はじめまして");
  // Reading the board again must not produce a second reply.
  EXPECT_EQ(Page(Select::LATEST, 0).front()->id, page.front()->id) << "once";
}

}  // namespace
}  // namespace ostrel::server
