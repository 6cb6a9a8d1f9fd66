// The answers kept for resends were bound at 2000, but not in size: 2400 requests for a player's
// whole record filled 1.83 GB. And they were one pool: one player's 1,700 requests forgot
// another's, whose resend of a board post was then carried out twice.
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "server/state/database.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace ostrel::server {
namespace {

using KeptReplies = EngineTest;

TEST_F(KeptReplies, AreBoundInBytesAndTheNewestAreKept) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder / "players.db";
  Database database(file);
  constexpr std::size_t kReplyBytes = 1024 * 1024;
  constexpr int kFitting = Database::kMostKeptReplyBytes / kReplyBytes;
  constexpr int kReplies = 3 * kFitting;
  for (int index = 0; index < kReplies; ++index) {
    database.KeepReply("mio", fmt::format("request {}", index), std::string(kReplyBytes, 'x'));
  }
  EXPECT_TRUE(database.FindReply(fmt::format("request {}", kReplies - 1)));
  EXPECT_TRUE(database.FindReply(fmt::format("request {}", kReplies - kFitting)));
  EXPECT_FALSE(database.FindReply(fmt::format("request {}", kReplies - kFitting - 1)));
  // The room of those forgotten is taken again.
  std::uintmax_t bytes = 0;
  for (const char* suffix : {"", "-wal"}) {
    std::error_code missing;
    bytes += std::filesystem::file_size(file.string() + suffix, missing) * !missing;
  }
  EXPECT_LT(bytes, 2 * Database::kMostKeptReplyBytes);

  // One answer over the bound is kept alone, for its resend.
  database.KeepReply("mio", "large", std::string(Database::kMostKeptReplyBytes + 1, 'x'));
  EXPECT_TRUE(database.FindReply("large"));
  EXPECT_FALSE(database.FindReply(fmt::format("request {}", kReplies - 1)));
}

TEST_F(KeptReplies, OnePlayersManyRequestsForgetOnlyThatPlayersOwn) {
  const TemporaryFolder folder;
  Database database(folder / "players.db");
  database.KeepReply("sora", "the post", "posted");
  database.KeepReply("sora", "a large one", std::string(Database::kMostKeptReplyBytes / 2, 'x'));
  constexpr int kMany = 1700;
  for (int index = 0; index < kMany; ++index) {
    database.KeepReply("mio", fmt::format("request {}", index), "small");
  }
  database.KeepReply("mio", "large", std::string(Database::kMostKeptReplyBytes, 'x'));
  EXPECT_EQ(database.FindReply("the post"), "posted");
  EXPECT_TRUE(database.FindReply("a large one"));
  EXPECT_TRUE(database.FindReply("large"));
  EXPECT_FALSE(database.FindReply(fmt::format("request {}", kMany - 1)));
  // In number too: the newest of them are kept, and the oldest go.
  for (int index = 0; index < kMany; ++index) {
    database.KeepReply("mio", fmt::format("again {}", index), "small");
  }
  EXPECT_TRUE(database.FindReply(fmt::format("again {}", kMany - 1)));
  EXPECT_TRUE(database.FindReply(fmt::format("again {}", kMany - 500)));
  EXPECT_FALSE(database.FindReply(fmt::format("again {}", kMany - 501)));
  EXPECT_EQ(database.FindReply("the post"), "posted");
}

}  // namespace
}  // namespace ostrel::server
