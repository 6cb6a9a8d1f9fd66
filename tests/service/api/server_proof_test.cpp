// Whoever takes the server's port once it has stopped would be sent the game's requests, and their
// keys, unless each connection first shows that it leads to the game's own server.
#include "service/api/server_proof.h"

#include <fmt/format.h>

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

}  // namespace
}  // namespace ostrel
