// The real clock's side. Whole exchanges are tested against the server, in tests/server.
#include "engine/net/web_request.h"

#include <thread>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include "engine/core/engine.h"

namespace ostrel {
namespace {

// Returns how many frames the request took.
int RunToItsEnd(Engine& engine, WebRequest& request) {
  int frames = 0;
  for (const Task<> send = request.Send(); !send.IsDone(); ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.Step();
  }
  return frames;
}

TEST(WebRequest, ASilentOrAbsentPeerIsAConnectionErrorAndHoldsUpNoRealFrame) {
  const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  ASSERT_EQ(::bind(peer, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(::getsockname(peer, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  Engine engine;

  const auto refused = WebRequest::Get(url);
  RunToItsEnd(engine, *refused);
  EXPECT_EQ(refused->Result(), WebResult::kConnectionError);

  ASSERT_EQ(::listen(peer, 1), 0);
  const auto ignored = WebRequest::Post(url);
  ignored->SetTimeout(0.5);
  EXPECT_GT(RunToItsEnd(engine, *ignored), 1);
  EXPECT_EQ(ignored->Result(), WebResult::kConnectionError);
  EXPECT_EQ(ignored->Error(), "Request timeout");
  ::close(peer);
}

}  // namespace
}  // namespace ostrel
