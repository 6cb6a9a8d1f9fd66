/*
 * Follows talks through their states by posting updates as the client would, and checks the coins,
 * the rooms and the talks that come back. A talk goes from INIT through TALKING to FINISHED, and
 * its end reserves the next one, which a ready request starts once its wait is over. A looping
 * talk goes to RE_RESERVED instead and runs again through the RE_ states without paying. The tests
 * skip the wall clock to pass the waits, and OnServer reaches the tables for what no endpoint
 * gives.
 */
#include "data/api/endpoints/account_endpoints.h"
#include "data/api/endpoints/talk_endpoints.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/appli_enum/stories.h"
#include "data/master/talk_tables.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "server/rules/rewards.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using Status = AppliEnum::TalkStatus;
namespace Master = MasterDataAccessor;

// The item in which talks pay; Coins reads how many of it the player holds.
constexpr int kTalkCoin = 140001004;
// Hikari's first talk, then the one that it reserves; Nemu's looping talk.
constexpr int kFirstTalk = 10101;
constexpr int kNextTalk = 10102;
constexpr int kLoopTalk = 11203;
// A message row of the first talk that can be sent as a reply.
constexpr int kReply = 6;

class TalkServer : public ServerTest {
 protected:
  void SetUp() override { LogIn(); }

  // Reads the stored holding instead of adding up rewards, so a payment that an answer fails to
  // mention is still seen.
  int Coins() {
    int coins = 0;
    OnServer([&](Call& call) { coins = ItemOf(call.Me(), kTalkCoin).number; });
    return coins;
  }

  // Asks the server anew each time, so the row shows the state after the latest update. Null means
  // that the player does not have the talk.
  Row<UserTalkModel> Talk(int talkId) {
    const auto info = Post(kTalkInfoEndpoint);
    for (const auto& talk : info->user_talk) {
      if (talk->talkId == talkId) return talk;
    }
    return nullptr;
  }

  // Posts one step of a talk. A reply of 0 sends none, several pictures are joined with |, and the
  // answer is null when the server refuses.
  std::shared_ptr<TalkUpdateResponse> Update(int talkId, Status status, int reply = 0,
                                             std::string imageIds = "") {
    return Post(kTalkUpdateEndpoint, {.talkId = talkId,
                                      .imageIds = std::move(imageIds),
                                      .status = static_cast<int>(status),
                                      .replyMessageId = reply});
  }
};

TEST_F(TalkServer, EveryRoomStartsOnATalkThatTheTablesAndThePlayerBothHave) {
  std::size_t roomCount = 0;
  std::vector<int> talkIds;
  // The tables are read on the server and copied out as plain ids, for comparison with what the
  // client is told.
  OnServer([&](Call&) {
    roomCount = Master::talkRoom.All().size();
    for (const auto& talk : Master::talk.All()) talkIds.push_back(talk->id);
  });
  const auto info = Post(kTalkInfoEndpoint);
  ASSERT_EQ(info->user_talk_room.size(), roomCount);
  for (const auto& room : info->user_talk_room) {
    SCOPED_TRACE(room->talkRoomId);
    // The room's talk must exist in the tables and also among the player's own talks, which the
    // lookup after this checks.
    EXPECT_THAT(talkIds, testing::Contains(room->lastTalkId));
    const auto talk = Talk(room->lastTalkId);
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->status, static_cast<int>(Status::INIT));
    EXPECT_EQ(room->status, static_cast<int>(AppliEnum::TalkRoomStatus::NEW_TALK));
    EXPECT_NE(room->themeId, 0);
  }
  EXPECT_NE(Talk(kLoopTalk), nullptr) << "a running group's talk is there from the start";
  // The follow-up talk is absent, not merely locked, until the first one ends.
  EXPECT_EQ(Talk(kNextTalk), nullptr);

  const auto login = Post(kUserInfoEndpoint);
  EXPECT_THAT(login->user_talk_item.at(0)->iconIds, testing::HasSubstr("100101"));
  EXPECT_EQ(login->user_talk_item.at(0)->themeIds, "1");
}

TEST_F(TalkServer, AReplyAndTheEndPayOnceAndReserveTheNextTalk) {
  const auto answer = Update(kFirstTalk, Status::TALKING, kReply, "dome_day");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->user_talk.at(0)->replyMessageIds, "6");
  EXPECT_EQ(answer->user_talk.at(0)->imageIds, "dome_day");
  EXPECT_EQ(answer->user_talk.at(0)->status, static_cast<int>(Status::TALKING));
  ASSERT_EQ(answer->reward.size(), 1u);
  // The reply pays 10. The end pays 30 more, which makes the 40 checked further down.
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Update(kFirstTalk, Status::TALKING, kReply, "dome_day")->user_talk.at(0)->imageIds,
            "dome_day");
  EXPECT_EQ(Coins(), 10) << "the same reply pays once";

  const auto end = Update(kFirstTalk, Status::FINISHED);
  // The end answers with two rows, the finished talk first and the one that it reserved after it.
  ASSERT_EQ(end->user_talk.size(), 2u);
  EXPECT_EQ(end->user_talk[0]->status, static_cast<int>(Status::FINISHED));
  EXPECT_EQ(end->user_talk[1]->talkId, kNextTalk);
  EXPECT_EQ(end->user_talk[1]->status, static_cast<int>(Status::RESERVED));
  EXPECT_EQ(Coins(), 40);
  Update(kFirstTalk, Status::FINISHED);
  EXPECT_EQ(Coins(), 40) << "the end pays once";
  EXPECT_EQ(end->user_talk_room.at(0)->lastTalkId, kFirstTalk) << "a reserved talk is not last";

  const std::string ids = std::to_string(kNextTalk);
  // The reserved talk waits 30 minutes: at 29 the ready request gives nothing, and one minute
  // later the talk starts.
  Time::SkipWallClock(std::chrono::minutes(29));
  EXPECT_TRUE(Post(kTalkReadyEndpoint, {.talkIds = ids})->user_talk.empty());
  Time::SkipWallClock(std::chrono::minutes(1));
  const auto ready = Post(kTalkReadyEndpoint, {.talkIds = ids});
  ASSERT_EQ(ready->user_talk.size(), 1u);
  EXPECT_EQ(ready->user_talk[0]->status, static_cast<int>(Status::INIT));
  // Only now does the room move on to the new talk; while that was reserved, the room still named
  // the finished one.
  EXPECT_EQ(ready->user_talk_room.at(0)->lastTalkId, kNextTalk);

  RestartServer();
  EXPECT_EQ(Talk(kFirstTalk)->replyMessageIds, "6");
  EXPECT_EQ(Talk(kNextTalk)->status, static_cast<int>(Status::INIT));
}

TEST_F(TalkServer, ALoopingTalkComesBackTheNextDayWithoutItsReplies) {
  Update(kLoopTalk, Status::TALKING, 4);
  EXPECT_EQ(Update(kLoopTalk, Status::FINISHED)->user_talk.at(0)->status,
            static_cast<int>(Status::RE_RESERVED));
  // Taken after the first end has paid, so the checks below notice any coin that a rerun would
  // add.
  const int coins = Coins();
  EXPECT_EQ(Update(kLoopTalk, Status::FINISHED)->user_talk.at(0)->status,
            static_cast<int>(Status::RE_RESERVED))
      << "a finished rerun that is read again stays reserved";
  EXPECT_EQ(Coins(), coins);

  Time::SkipWallClock(std::chrono::hours(24));
  const auto ready = Post(kTalkReadyEndpoint, {.talkIds = std::to_string(kLoopTalk)});
  ASSERT_EQ(ready->user_talk.size(), 1u);
  EXPECT_EQ(ready->user_talk[0]->status, static_cast<int>(Status::RE_INIT));
  // The old reply 4 is cleared, which lets the rerun take a different one.
  EXPECT_EQ(ready->user_talk[0]->replyMessageIds, "");
  EXPECT_EQ(ready->user_talk_room.at(0)->status,
            static_cast<int>(AppliEnum::TalkRoomStatus::LOOP_TALK));
  EXPECT_EQ(Update(kLoopTalk, Status::RE_TALKING, 5)->user_talk.at(0)->status,
            static_cast<int>(Status::RE_TALKING));
  EXPECT_EQ(Coins(), coins) << "a rerun's reply pays nothing";
}

TEST_F(TalkServer, ATalkGivenAsARewardStartsAtOnceAndOnlyOnce) {
  OnServer([](Call& call) {
    // A granted talk skips the reservation and its wait, and is found in INIT at once.
    Grant(call, RewardType::TALK, kNextTalk, 1, AppliEnum::ReasonType::TALK_FINISHED);
  });
  const auto talk = Talk(kNextTalk);
  ASSERT_NE(talk, nullptr);
  EXPECT_EQ(talk->status, static_cast<int>(Status::INIT));
  // The reply leaves a mark on the talk: if the second grant began it again, the 5 would be gone.
  Update(kNextTalk, Status::TALKING, 5);
  OnServer([](Call& call) {
    Grant(call, RewardType::TALK, kNextTalk, 1, AppliEnum::ReasonType::TALK_FINISHED);
  });
  EXPECT_EQ(Talk(kNextTalk)->replyMessageIds, "5") << "a talk had already is not begun again";
  const auto info = Post(kTalkInfoEndpoint);
  for (const auto& room : info->user_talk_room) {
    if (room->talkRoomId == 101) EXPECT_EQ(room->lastTalkId, kNextTalk);
  }
}

TEST_F(TalkServer, WhatATalkCannotSendIsRefused) {
  EXPECT_EQ(Update(kFirstTalk, Status::TALKING, 1), nullptr) << "row 1 is no reply";
  EXPECT_EQ(Update(kNextTalk, Status::FINISHED), nullptr) << "not had yet";
  // A client cannot put a talk into RESERVED by itself; the server does that when the talk before
  // it ends.
  EXPECT_EQ(Update(kFirstTalk, Status::RESERVED), nullptr);
  // The refused reply also asked for TALKING, so this shows that a refusal changes nothing, not
  // even the status.
  EXPECT_EQ(Talk(kFirstTalk)->status, static_cast<int>(Status::INIT));
}

// The client keeps the pictures that it has shown in a room, also those of the room's other talks,
// and reports them all: the others are passed over, and the update goes on.
TEST_F(TalkServer, APictureOfAnotherTalkIsPassedOver) {
  // Of the two pictures only dome_day belongs to this talk, and the row keeps just that one.
  const auto answer = Update(kFirstTalk, Status::TALKING, 0, "hill_night|dome_day");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->user_talk.at(0)->imageIds, "dome_day");
  EXPECT_EQ(answer->user_talk.at(0)->status, static_cast<int>(Status::TALKING));
}

TEST_F(TalkServer, OnlyOwnedFacesAndThemesOfferedInTheRoomCanBeChosen) {
  EXPECT_EQ(Post(kTalkIconUpdateEndpoint, {.memberId = 101, .iconId = 200101}), nullptr)
      << "not owned";
  // Owning the face is the only thing changed here, so the same request succeeding next shows that
  // ownership was what it lacked.
  OnServer([](Call& call) {
    auto& owned = call.Me().TableOf<UserTalkItemModel>().Single();
    owned.iconIds += "|200101";
  });
  const auto icon = Post(kTalkIconUpdateEndpoint, {.memberId = 101, .iconId = 200101});
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->user_member.at(0)->talkIconId, 200101);
  // Face 100101 is among those owned from the start, so the refusal comes from the member and not
  // from ownership.
  EXPECT_EQ(Post(kTalkIconUpdateEndpoint, {.memberId = 102, .iconId = 100101}), nullptr)
      << "another member's";

  // Theme 3 is left out on purpose. Theme 4 is owned, so room 101 can refuse it only for not
  // offering it.
  OnServer([](Call& call) { call.Me().TableOf<UserTalkItemModel>().Single().themeIds = "1|2|4"; });
  const auto theme = Post(kTalkThemeUpdateEndpoint, {.roomId = 104, .themeId = 4});
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->user_talk_room.at(0)->themeId, 4);
  EXPECT_EQ(Post(kTalkThemeUpdateEndpoint, {.roomId = 101, .themeId = 4}), nullptr)
      << "not offered in that room";
  EXPECT_EQ(Post(kTalkThemeUpdateEndpoint, {.roomId = 101, .themeId = 3}), nullptr) << "not owned";
}

}  // namespace
}  // namespace ostrel::server
