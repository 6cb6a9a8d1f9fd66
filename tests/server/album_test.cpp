/*
 * Posts album requests as a logged-in player and checks both the answers and the rows the server
 * keeps, so a line that is sent but wrongly marked still fails. The rank that unlocks a line is
 * written straight into the server's tables, because no request here would raise it. Each test
 * then asks for the album again to see what changed.
 */
#include "data/api/endpoints/card_endpoints.h"
#include "data/api/models/user_models.h"
#include "server/api/call.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

// Hikari's greeting and her line before a live come by themselves; her line for a new rank needs
// rank 3.
constexpr int kGreeting = 10101;
constexpr int kBeforeLive = 10102;
constexpr int kRankLine = 10103;
constexpr int kHikari = 101;

class Album : public ServerTest {
 protected:
  void SetUp() override { LogIn(); }

  // Gives null when the answer lacks the line, which is how the tests see that it is locked.
  Row<UserMemberVoiceModel> Voice(const AlbumVoiceResponse& answer, int voiceId) {
    for (const auto& row : answer.user_member_voice) {
      if (row->memberVoiceId == voiceId) return row;
    }
    return nullptr;
  }
  // Copies the marks out of the row while the call is open. They are ids joined by bars.
  std::string Marks(const char* type) {
    std::string data;
    OnServer([&](Call& call) {
      data = call.Me().TableOf<UserConfirmModel>().Obtain(&UserConfirmModel::type, type).data;
    });
    return data;
  }
};

TEST_F(Album, TheAlbumGrantsTheLinesThatAreEarnedMarksThemNewOnceAndKeepsTheOthersLocked) {
  const auto first = Post(kAlbumVoiceEndpoint);
  ASSERT_TRUE(Voice(*first, kGreeting));
  ASSERT_TRUE(Voice(*first, kBeforeLive));
  EXPECT_FALSE(Voice(*first, kRankLine));
  // The added bars make the search match whole ids: a bare search for 10101 would also hit 110101.
  EXPECT_NE(("|" + Marks("voice") + "|").find("|10101|"), std::string::npos);

  // Seen lines stay seen: opening the album again marks nothing anew.
  OnServer([&](Call& call) {
    call.Me().TableOf<UserConfirmModel>().Obtain(&UserConfirmModel::type, "voice").data = "";
  });
  Post(kAlbumVoiceEndpoint);
  EXPECT_EQ(Marks("voice"), "");

  OnServer([&](Call& call) {
    call.Me()
        .TableOf<UserMemberModel>()
        .Obtain(&UserMemberModel::memberId, kHikari)
        .gradeMemberRankId = 3;
  });
  const auto later = Post(kAlbumVoiceEndpoint);
  EXPECT_TRUE(Voice(*later, kRankLine));
  // The marks were emptied and stayed empty, so an exact match proves that the new line alone was
  // marked.
  EXPECT_EQ(Marks("voice"), std::to_string(kRankLine));
}

TEST_F(Album, AFavouriteChangesOnlyThePlayersOwnLine) {
  const auto voices = Post(kAlbumVoiceEndpoint);
  const std::string id = Voice(*voices, kGreeting)->id;
  const auto marked = Post(kAlbumVoiceFavoriteEndpoint, {.userMemberVoiceId = id, .isFavorite = 1});
  ASSERT_EQ(marked->user_member_voice.size(), 1u);
  EXPECT_TRUE(marked->user_member_voice.front()->isFavorite);
  const auto unmarked =
      Post(kAlbumVoiceFavoriteEndpoint, {.userMemberVoiceId = id, .isFavorite = 0});
  EXPECT_FALSE(unmarked->user_member_voice.front()->isFavorite);

  apiErrors.clear();
  // An unknown id is refused, and so is a flag other than 0 or 1.
  EXPECT_FALSE(Post(kAlbumVoiceFavoriteEndpoint, {.userMemberVoiceId = "nobody", .isFavorite = 1}));
  EXPECT_FALSE(Post(kAlbumVoiceFavoriteEndpoint, {.userMemberVoiceId = id, .isFavorite = 2}));
}

}  // namespace
}  // namespace ostrel::server
