/*
 * Plays the room endpoints as a logged-in player and checks the answers along with what is
 * refused. One test edits the player's own pages, one spends a day's likes on rooms from the
 * ranking, and one empties the server of other players before it asks for a visit. State carries
 * over from post to post inside a test, so the order of the likes decides which refusal comes
 * back.
 */
#include <algorithm>

#include "data/api/endpoints/room_endpoints.h"
#include "server/api/call.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

class RoomServer : public ServerTest {
 protected:
  void SetUp() override { LogIn(); }

  // Gives 0 when the like is accepted, otherwise the result code of the newest entry in apiErrors,
  // so a test can tell one refusal from another.
  int RefusalOf(const RoomVisitLikePost& like) {
    return Post(kRoomVisitLikeEndpoint, like) ? 0 : apiErrors.back().resultCode;
  }
};

TEST_F(RoomServer, ARoomHasItsPagesFromTheStartAndOnlyEverGainsPublicOnes) {
  const auto home = Post(kRoomHomeGetEndpoint);
  ASSERT_TRUE(home);
  std::vector<std::pair<int, int>> pages;
  for (const auto& page : home->user_room_page) pages.emplace_back(page->pageIndex, page->status);
  // Status 2 marks a public page: page 3 starts at 1 here and comes back as 2 once it is saved as
  // public below.
  EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}, {3, 1}}));
  EXPECT_FALSE(home->user_room_bg.empty());
  EXPECT_FALSE(home->user_room_item.empty()) << "a new room has goods to place";

  const std::string formation = R"({"bgItemId":2,"displayItemId":1,"roomItems":[],"bromides":[]})";
  const auto saved =
      Post(kRoomHomeSaveFormationsEndpoint, {.pageIndex = 2, .formations = formation});
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->user_room_page.front()->formations, formation);
  EXPECT_EQ(Post(kRoomHomeSavePublicEndpoint, {.pageIndex = 3})->user_room_page.front()->status, 2);
  EXPECT_EQ(Post(kRoomHomeSaveNameEndpoint, {.pageIndex = 2, .name = "みんなの棚"})
                ->user_room_page.front()
                ->name,
            "みんなの棚");
  // Three ways to be refused: no name at all, a name of sixteen characters, and a page past the
  // three that exist.
  for (const RoomHomeSaveNamePost& bad :
       {RoomHomeSaveNamePost{.pageIndex = 2, .name = ""},
        RoomHomeSaveNamePost{.pageIndex = 2, .name = "あいうえおかきくけこさしすせそた"},
        RoomHomeSaveNamePost{.pageIndex = 4, .name = "よっつめ"}}) {
    EXPECT_FALSE(Post(kRoomHomeSaveNameEndpoint, bad)) << bad.name;
  }
  EXPECT_FALSE(Post(kRoomHomeSaveFormationsEndpoint, {.pageIndex = 0, .formations = formation}));
}

TEST_F(RoomServer, LikesAreOncePerRoomAndAFewADay) {
  const auto ranking = Post(kRoomVisitListPagesEndpoint, {.display = "ranking"});
  ASSERT_TRUE(ranking && !ranking->ranking_info.empty());
  // Six rooms are needed: five to use up the day's likes and a sixth to be refused.
  ASSERT_GE(ranking->user_info.size(), 6u);
  std::vector<int> likes;
  for (const auto& room : ranking->user_room) likes.push_back(room->receiveLikeCount);
  EXPECT_TRUE(std::ranges::is_sorted(likes, std::greater{}));
  EXPECT_EQ(ranking->user_room_page.size(), ranking->user_info.size());

  const std::string first = ranking->user_info[0]->playerId;
  const auto visit = Post(kRoomVisitPageEndpoint, {.targetPlayerId = first});
  ASSERT_TRUE(visit);
  EXPECT_FALSE(visit->is_liked_today);
  EXPECT_EQ(visit->daily_remain_like_count, 5);
  EXPECT_FALSE(visit->user_room_page.front()->formations.empty());

  const auto liked = Post(kRoomVisitLikeEndpoint, {.targetPlayerId = first, .page = "ranking"});
  ASSERT_TRUE(liked);
  EXPECT_TRUE(liked->is_liked_today);
  EXPECT_EQ(liked->daily_remain_like_count, 4);
  // The count in likes[0] was read before the like. Comparing with it needs user_room and
  // user_info to list the rooms in the same order.
  EXPECT_EQ(liked->user_room.front()->receiveLikeCount, likes[0] + 1);
  EXPECT_FALSE(liked->reward.empty());
  // Four likes remain, so this refusal is about the room alone. It uses up none of them: the four
  // likes that follow still succeed.
  EXPECT_EQ(RefusalOf({.targetPlayerId = first}), 600301);
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_EQ(RefusalOf({.targetPlayerId = ranking->user_info[i]->playerId}), 0);
  }
  EXPECT_EQ(RefusalOf({.targetPlayerId = ranking->user_info[5]->playerId}), 600302);

  const auto sent = Post(kRoomHomeLikesEndpoint, {.display = "send"});
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->user_room_page_like.size(), 5u);
  // The newest like is listed first, so the room liked first stands last.
  EXPECT_EQ(sent->user_room_page_like.back()->playerId, first);
  EXPECT_TRUE(Post(kRoomHomeLikesEndpoint, {.display = "receive"})->user_room_page_like.empty());
}

TEST_F(RoomServer, ARandomVisitWithNobodyToVisitNamesNobody) {
  OnServer([](Call& call) {
    for (Player* player : call.AllPlayers()) {
      if (player->Id() != call.Me().Id()) player->Erase();
    }
  });
  // Nobody else has a page to show, but the asker does.
  const auto random = Post(kRoomVisitListPagesEndpoint, {.display = "random"});
  ASSERT_TRUE(random);
  // An empty id must find no page, not even the asker's own.
  const auto page = Post(kRoomVisitPageEndpoint, {.targetPlayerId = ""});
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->user_room_page.empty());
  EXPECT_GT(page->daily_remain_like_count, 0);
}

}  // namespace
}  // namespace ostrel::server
