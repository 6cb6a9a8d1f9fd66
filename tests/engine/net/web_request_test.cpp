// The real clock's side, and what the virtual clock's waits cost. Whole exchanges are tested
// against the server, in tests/server.
#include "engine/net/web_request.h"

#include <future>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"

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

// A peer on loopback that answers each exchange only after `delay`.
class SlowPeer {
 public:
  explicit SlowPeer(std::chrono::milliseconds delay) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(_socket, 4);
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    _thread = std::thread([this, delay] {
      for (int exchange = 0; exchange < 2; ++exchange) {
        const int peer = ::accept(_socket, nullptr, nullptr);
        if (peer < 0) return;
        char request[4096];
        [[maybe_unused]] const auto got = ::read(peer, request, sizeof request);
        std::this_thread::sleep_for(delay);
        constexpr char kAnswer[] =
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        [[maybe_unused]] const auto put = ::write(peer, kAnswer, sizeof kAnswer - 1);
        ::close(peer);
      }
    });
  }
  ~SlowPeer() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
    _thread.join();
  }
  const std::string& Url() const { return _url; }

 private:
  int _socket;
  std::string _url;
  std::thread _thread;
};

// Only a frame on the virtual clock waits for an answer, and only that wait is counted: a game on
// the real clock takes the answer in a later frame, and counts nothing.
TEST(WebRequest, OnlyTheVirtualClocksWaitForAnAnswerIsCounted) {
  const SlowPeer peer(std::chrono::milliseconds(150));
  {
    Engine engine({.isVirtual = true});
    const double before = WebRequest::VirtualWaitMilliseconds();
    const auto request = WebRequest::Get(peer.Url());
    const Task<> send = request->Send();
    int frames = 0;
    for (; !send.IsDone() && frames < 10; ++frames) engine.Step();
    EXPECT_EQ(request->Result(), WebResult::kSuccess);
    // The whole wait lies in one frame.
    EXPECT_LE(frames, 2);
    const double waited = WebRequest::VirtualWaitMilliseconds() - before;
    EXPECT_GT(waited, 0);
    // Processor time: the wait polls, it does not spin.
    EXPECT_LT(waited, 150);
  }
  {
    Engine engine;
    ASSERT_FALSE(Time::IsVirtual());
    const double before = WebRequest::VirtualWaitMilliseconds();
    const auto request = WebRequest::Get(peer.Url());
    EXPECT_GT(RunToItsEnd(engine, *request), 2);
    EXPECT_EQ(request->Result(), WebResult::kSuccess);
    EXPECT_EQ(WebRequest::VirtualWaitMilliseconds(), before);
  }
}

// A peer that answers once, without saying how long, and sends until the other side leaves or it
// has sent `most` bytes.
class EndlessPeer {
 public:
  explicit EndlessPeer(std::size_t most) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(_socket, 1);
    _url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    _sent = std::async(std::launch::async, [this, most] {
      const int peer = ::accept(_socket, nullptr, nullptr);
      if (peer < 0) return std::size_t{0};
      char request[4096];
      [[maybe_unused]] const auto got = ::read(peer, request, sizeof request);
      constexpr std::string_view kHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
      [[maybe_unused]] const auto put = ::write(peer, kHead.data(), kHead.size());
      const std::vector<char> chunk(64 * 1024, 'x');
      std::size_t sent = 0;
      while (sent < most) {
        const auto wrote = ::send(peer, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (wrote <= 0) break;
        sent += static_cast<std::size_t>(wrote);
      }
      ::close(peer);
      return sent;
    });
  }
  ~EndlessPeer() {
    ::shutdown(_socket, SHUT_RDWR);
    ::close(_socket);
  }
  const std::string& Url() const { return _url; }
  std::size_t Sent() { return _sent.get(); }

 private:
  int _socket;
  std::string _url;
  std::future<std::size_t> _sent;
};

// An answer that never ends, and does not say so, is cut at the limit that every request has, and
// what came of it is let go.
TEST(WebRequest, AnEndlessAnswerIsCutAtItsLimit) {
  constexpr std::size_t kMost = std::size_t{1} << 30;
  EndlessPeer peer(kMost);
  Engine engine;
  const auto request = WebRequest::Post(peer.Url());
  RunToItsEnd(engine, *request);
  EXPECT_EQ(request->Result(), WebResult::kConnectionError);
  EXPECT_EQ(request->Error(), "the answer is longer than 16777216 bytes");
  EXPECT_TRUE(request->Body().empty());
  EXPECT_LT(peer.Sent(), kMost);
}

}  // namespace
}  // namespace ostrel
