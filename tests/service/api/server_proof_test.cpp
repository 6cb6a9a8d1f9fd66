// Whoever put a socket where the settings lead would be sent the game's requests, and their keys,
// unless each connection first shows that it leads to the game's own server; and a key that is
// missing or damaged once let every connection through unasked.
#include "service/api/server_proof.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "service/core/build_settings.h"
#include "tests/fixtures/port_taker.h"
#include "tests/fixtures/server_test.h"
#include "tests/support/temporary_folder.h"

namespace ostrel {
namespace {

constexpr const char* kSettingsPath = "/app/client/prod/1.0.0/setting.json";

using ServerProofTest = ServerTest;

TEST_F(ServerProofTest, OnlyTheServerWithTheKeyIsSentARequestAndNoKeyProvesAnything) {
  const std::string key = BuildSettings::Current().serverProofKey;
  ASSERT_TRUE(ServerProof::IsKey(key));
  const std::filesystem::path socket = Server().Socket();
  // A program at a socket that the settings name, as one that another account could make where
  // the settings lead outside the player's own folders.
  const TemporaryFolder elsewhere;
  PortTaker keyless(elsewhere / "s");
  // And one on the port that the game once used: the game never goes there.
  PortTaker onThePort(0);
  std::string damaged = key;
  damaged[7] = 'g';
  const struct {
    const char* name;
    std::filesystem::path socket;
    std::string key;
    bool isSent;
  } cases[] = {
      {"the server", socket, key, true},
      {"the server, with another key in the settings", socket, ServerProof::NewKey(), false},
      {"the server, with no key", socket, "", false},
      {"the server, with a key that is not hex", socket, damaged, false},
      {"the server, with a key cut short", socket, key.substr(1), false},
      {"a program without the key", keyless.Socket(), key, false},
  };
  for (const auto& [name, place, keyOfSettings, isSent] : cases) {
    SCOPED_TRACE(name);
    ServerProof::Require(fmt::format("http://127.0.0.1:{}", onThePort.Port()), place,
                         keyOfSettings);
    const auto request =
        WebRequest::Get(fmt::format("http://127.0.0.1:{}{}", onThePort.Port(), kSettingsPath));
    Await(request->Send());
    EXPECT_EQ(request->Result(), isSent ? WebResult::kSuccess : WebResult::kConnectionError)
        << request->Error();
    EXPECT_EQ(request->IsUnprovenPeer(), !isSent);
    if (!isSent) EXPECT_THAT(request->Error(), testing::HasSubstr("could not show"));
  }
  EXPECT_THAT(onThePort.Received(), testing::IsEmpty());
  // Without the key it saw no more than the challenge, and without one not even that.
  for (const std::string& received : keyless.Received()) {
    EXPECT_TRUE(received.starts_with(ServerProof::kAsk)) << received;
    EXPECT_EQ(received.find("HTTP"), std::string::npos) << received;
  }
  EXPECT_EQ(keyless.Received().size(), 1);
}

// A program that takes the connections and says nothing: the game waits for its proofs while the
// frames run on, and each request ends unproven once the patience has passed, or aborted when it
// is given up, its challenge all that went.
TEST(ServerProof, AStrangerThatSaysNothingHoldsUpNoFrameAndIsSentOnlyTheChallenges) {
  using Clock = std::chrono::steady_clock;
  const TemporaryFolder folder;
  const int stranger = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const ScopeExit close([stranger] { ::close(stranger); });
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  const std::string path = (folder / "s").string();
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.data(), path.size());
  ASSERT_EQ(::bind(stranger, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Its connections wait in the backlog, taken and never answered.
  ASSERT_EQ(::listen(stranger, 8), 0);
  const std::string origin = "http://localhost";
  ServerProof::Require(origin, path, ServerProof::NewKey());
  const ScopeExit routeNone([] { ServerProof::Require({}, {}, {}); });

  Engine engine;
  ASSERT_FALSE(Time::IsVirtual());
  const auto news = WebRequest::Get(origin + kSettingsPath);
  const auto download = WebRequest::Get(origin + "/Android/a");
  const auto givenUp = WebRequest::Post(origin + "/api/login");
  const Task<> sends[] = {news->Send(), download->Send(), givenUp->Send()};
  const auto start = Clock::now();
  Clock::duration longestFrame{};
  const auto step = [&] {
    const auto frameStart = Clock::now();
    engine.Step();
    longestFrame = std::max(longestFrame, Clock::now() - frameStart);
  };
  step();
  givenUp->Abort();
  while (!std::ranges::all_of(sends, &Task<>::IsDone)) {
    ASSERT_LT(Clock::now() - start, std::chrono::seconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    step();
  }
  const auto patience = std::chrono::milliseconds(ServerProof::kPatienceMilliseconds);
  EXPECT_LT(longestFrame, patience / 10);
  EXPECT_GE(Clock::now() - start, patience);
  for (const auto& request : {news, download}) {
    EXPECT_EQ(request->Result(), WebResult::kConnectionError);
    EXPECT_TRUE(request->IsUnprovenPeer());
    EXPECT_THAT(request->Error(), testing::HasSubstr("could not show"));
  }
  EXPECT_EQ(givenUp->Error(), "Request aborted");
  EXPECT_FALSE(givenUp->IsUnprovenPeer());

  // The request given up may have gone before its connection was made, or its challenge.
  int challenged = 0;
  for (pollfd entry{.fd = stranger, .events = POLLIN, .revents = 0}; ::poll(&entry, 1, 100) > 0;) {
    const int peer = ::accept(stranger, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    std::string received(4096, '\0');
    const ssize_t count = ::recv(peer, received.data(), received.size(), MSG_DONTWAIT);
    ::close(peer);
    received.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (received.empty()) continue;
    ++challenged;
    EXPECT_TRUE(received.starts_with(ServerProof::kAsk)) << received;
    EXPECT_EQ(received.size(), ServerProof::kAsk.size() + ServerProof::kChallengeDigits + 2)
        << received;
  }
  EXPECT_GE(challenged, 2);
}

}  // namespace
}  // namespace ostrel
