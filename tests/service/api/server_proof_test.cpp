// Whoever takes the server's port once it has stopped would be sent the game's requests, and their
// keys, unless each connection first shows that it leads to the game's own server.
#include "service/api/server_proof.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/scoped.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "service/core/build_settings.h"
#include "tests/fixtures/port_taker.h"
#include "tests/fixtures/server_test.h"

namespace ostrel {
namespace {

constexpr const char* kSettingsPath = "/app/client/prod/1.0.0/setting.json";

using ServerProofTest = ServerTest;

TEST_F(ServerProofTest, OnlyTheServerWithTheKeyAtItsOwnPortIsSentARequest) {
  const std::string key = BuildSettings::Current().serverProofKey;
  ASSERT_FALSE(key.empty());
  // A program that hands the challenge on to the server, on a port of its own, gets the server's
  // proof for the server's port, which does not do for its own.
  PortTaker relay(0, Server().Port());
  PortTaker keyless(0);
  const struct {
    const char* name;
    int port;
    std::string key;
    bool isSent;
  } cases[] = {
      {"the server", Server().Port(), key, true},
      {"the server, with another key in the settings", Server().Port(), ServerProof::NewKey(),
       false},
      {"a program without the key", keyless.Port(), key, false},
      {"a program that hands the challenge on", relay.Port(), key, false},
  };
  for (const auto& [name, port, keyOfSettings, isSent] : cases) {
    SCOPED_TRACE(name);
    const std::string origin = fmt::format("http://127.0.0.1:{}", port);
    ServerProof::Require(origin, keyOfSettings);
    const auto request = WebRequest::Get(origin + kSettingsPath);
    Await(request->Send());
    EXPECT_EQ(request->Result(), isSent ? WebResult::kSuccess : WebResult::kConnectionError);
    EXPECT_EQ(request->IsUnprovenPeer(), !isSent);
    if (!isSent) EXPECT_THAT(request->Error(), testing::HasSubstr("could not show"));
  }
  // Neither saw more than the challenge: no request line, no header.
  for (const PortTaker* taker : {&relay, &keyless}) {
    for (const std::string& received : taker->Received()) {
      EXPECT_TRUE(received.starts_with(ServerProof::kAsk)) << received;
      EXPECT_EQ(received.find("HTTP"), std::string::npos) << received;
    }
    EXPECT_FALSE(taker->Received().empty());
  }
}

// A program that takes the connections and says nothing: the game waits for its proofs while the
// frames run on, and each request ends unproven once the patience has passed, or aborted when it
// is given up, its challenge all that went.
TEST(ServerProof, AStrangerThatSaysNothingHoldsUpNoFrameAndIsSentOnlyTheChallenges) {
  using Clock = std::chrono::steady_clock;
  const int stranger = ::socket(AF_INET, SOCK_STREAM, 0);
  const ScopeExit close([stranger] { ::close(stranger); });
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(stranger, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(::getsockname(stranger, reinterpret_cast<sockaddr*>(&address), &length), 0);
  // Its connections wait in the backlog, taken and never answered.
  ASSERT_EQ(::listen(stranger, 8), 0);
  const std::string origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  ServerProof::Require(origin, ServerProof::NewKey());
  const ScopeExit checkNone([] { ServerProof::Require({}, {}); });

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
