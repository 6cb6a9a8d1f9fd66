// The server runs on the player's machine, beside the game: whatever a client sends, or does not
// send, costs it bounded memory and leaves it answering the others and able to stop.
#include "server/http/listener.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/scoped.h"
#include "engine/net/local_socket.h"
#include "engine/net/web_request.h"
#include "server/server.h"
#include "service/api/server_proof.h"
#include "tests/support/engine_test.h"
#include "tests/support/temporary_folder.h"

namespace ostrel::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kBound = 1024 * 1024;
constexpr const char* kSettingsPath = "/app/client/prod/1.0.0/setting.json";
// What the browser opens, and all that the port serves.
constexpr const char* kPagePath = "/support/faq/index.html";

// A client that speaks raw bytes, to the port or to the game's socket.
class Connection {
 public:
  explicit Connection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(_socket);
      throw std::runtime_error("cannot connect");
    }
  }
  explicit Connection(const std::filesystem::path& socket) : _socket(LocalSocket::Open()) {
    // Blocking, as the port's.
    ::fcntl(_socket, F_SETFL, 0);
    if (LocalSocket::Connect(_socket, socket) != 0) {
      ::close(_socket);
      throw std::runtime_error("cannot connect");
    }
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { ::close(_socket); }

  void Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) throw std::runtime_error("cannot send");
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  // What comes until the server closes the connection; nothing when it does not within `timeout`.
  std::optional<std::string> ReceiveAll(Clock::duration timeout) {
    std::string received;
    const auto until = Clock::now() + timeout;
    while (Clock::now() < until) {
      pollfd entry{.fd = _socket, .events = POLLIN, .revents = 0};
      if (::poll(&entry, 1, 10) <= 0) continue;
      char buffer[4096];
      const ssize_t count = ::recv(_socket, buffer, sizeof buffer, 0);
      if (count <= 0) return received;
      received.append(buffer, static_cast<std::size_t>(count));
    }
    return std::nullopt;
  }

 private:
  int _socket;
};

std::string Get(std::string_view path) {
  return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
}

std::string ChunkedPost(std::size_t bytes) {
  std::string request =
      "POST /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Transfer-Encoding: chunked\r\n\r\n";
  for (std::size_t left = bytes; left > 0;) {
    const std::size_t chunk = std::min<std::size_t>(left, 64 * 1024);
    request += fmt::format("{:x}\r\n{}\r\n", chunk, std::string(chunk, 'x'));
    left -= chunk;
  }
  return request + "0\r\n\r\n";
}

// "HTTP/1.1 200 OK" gives 200; an answer that does not come gives 0.
int StatusOf(const std::optional<std::string>& answer) {
  int status = 0;
  if (answer) std::sscanf(answer->c_str(), "HTTP/1.1 %d", &status);
  return status;
}

class ListenerTest : public EngineTest {
 protected:
  void Start(std::chrono::milliseconds idleTime = 10s) {
    _server.emplace(ServerOptions{
        .dataFolder = _folder.Path(),
        .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem",
        .idleTime = idleTime});
  }
  Server& TheServer() { return *_server; }
  int Port() { return _server->Port(); }
  void Stop() { _server.reset(); }

  // The answer to a request on a connection of its own, at the port.
  std::optional<std::string> Ask(std::string_view request, Clock::duration timeout = 5s) {
    Connection connection(Port());
    connection.Send(request);
    return connection.ReceiveAll(timeout);
  }
  // At the game's socket.
  std::optional<std::string> AskAsTheGame(std::string_view request) {
    Connection connection(_server->Socket());
    connection.Send(request);
    return connection.ReceiveAll(5s);
  }

 private:
  TemporaryFolder _folder;
  std::optional<Server> _server;
};

// The library reads a chunked body of any length: 1 GB took 3.6 GB.
TEST_F(ListenerTest, ABodyOverTheBoundIsRefusedChunkedOrNotAndTheServerGoesOn) {
  Start();
  // Whatever reaches the handler is answered, so that a whole body shows.
  TheServer().Inject("user/info", Fault::Answer("read").Always());
  const struct {
    const char* name;
    std::string request;
    int status;
  } cases[] = {
      {"chunked, just over", ChunkedPost(kBound + 1), 413},
      {"chunked, at the bound", ChunkedPost(kBound), 200},
      // Refused at once, without waiting for bytes that may never come.
      {"said to be over, and not sent",
       fmt::format("POST /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n",
                   kBound + 1),
       413},
      {"said to be far over",
       "POST /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99999999999\r\n\r\n",
       413},
  };
  for (const auto& [name, request, status] : cases) {
    const auto start = Clock::now();
    EXPECT_EQ(StatusOf(AskAsTheGame(request)), status) << name;
    EXPECT_LT(Clock::now() - start, 2s) << name;
  }
  EXPECT_EQ(StatusOf(AskAsTheGame(Get(kSettingsPath))), 200);
}

// Every account may reach the port, so it serves only the pages that hold nothing of any player;
// the game's requests and downloads go to the socket, which only the player may reach.
TEST_F(ListenerTest, ThePortServesOnlyThePagesAndTheSocketAllThatTheGameAsks) {
  Start();
  const struct {
    std::string request;
    int atThePort;
    int atTheSocket;
  } cases[] = {
      {Get(kPagePath), 200, 200},
      {Get(kSettingsPath), 404, 200},
      {Get("/master/1/all.bytes"), 404, 200},
      {Get("/assets/1/Android/catalog.bytes"), 404, 200},
      {"POST /api/user/register HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1\r\n\r\nx", 404,
       400},
      {"POST /support/faq/index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n", 404,
       404},
  };
  for (const auto& [request, atThePort, atTheSocket] : cases) {
    SCOPED_TRACE(request);
    EXPECT_EQ(StatusOf(Ask(request)), atThePort);
    EXPECT_EQ(StatusOf(AskAsTheGame(request)), atTheSocket);
  }
  // No web page reaches the socket, so what it is addressed to does not matter there.
  EXPECT_EQ(StatusOf(AskAsTheGame(fmt::format(
                "GET {} HTTP/1.1\r\nHost: evil.example\r\nOrigin: http://evil.example\r\n\r\n",
                kSettingsPath))),
            200);
  // Nor does the port answer a challenge: only the socket proves itself.
  Connection asking(Port());
  asking.Send(fmt::format("{}{}\r\n", ServerProof::kAsk, std::string(32, 'a')));
  EXPECT_EQ(asking.ReceiveAll(2s), "");
}

// An address holds at most 107 bytes of path, and a data folder may lie far deeper.
TEST_F(ListenerTest, TheGameReachesTheSocketOfADataFolderWhosePathIsLong) {
  const TemporaryFolder top;
  const std::filesystem::path folder = top / std::string(200, 'd') / "server";
  const Server server(ServerOptions{
      .dataFolder = folder,
      .privateKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem"});
  ASSERT_GT(server.Socket().string().size(), 200);
  const BuildSettings settings = server.WriteClientSettings(top / "settings.json");
  EXPECT_EQ(settings.serverSocket, server.Socket().string());
  ServerProof::Require(settings.staticServerUrl, settings.serverSocket, settings.serverProofKey);
  const ScopeExit routeNone([] { ServerProof::Require({}, {}, {}); });
  for (const std::string path : {kSettingsPath, "/assets/1/Android/catalog.bytes"}) {
    SCOPED_TRACE(path);
    const auto request = WebRequest::Get(server.Url() + path);
    Await(request->Send());
    EXPECT_EQ(request->Result(), WebResult::kSuccess) << request->Error();
  }
}

// A web page whose name is pointed at 127.0.0.1 speaks to the server under that name, and a page of
// any name may send it a plain POST: neither is answered, nor allowed to read an answer.
TEST_F(ListenerTest, OnlyRequestsAddressedToTheServerItselfAndFromNoOtherSiteAreAnswered) {
  Start();
  const int port = Port();
  const struct {
    std::string host;
    std::string origin;
    int status;
  } cases[] = {
      {fmt::format("127.0.0.1:{}", port), "", 200},
      {fmt::format("LocalHost:{}", port), "", 200},
      {"127.0.0.1", "", 200},
      {fmt::format("127.0.0.1:{}", port), fmt::format("http://localhost:{}", port), 200},
      {fmt::format("evil.example:{}", port), fmt::format("http://evil.example:{}", port), 421},
      {fmt::format("evil.example:{}", port), "", 421},
      {fmt::format("127.0.0.1.evil.example:{}", port), "", 421},
      {fmt::format("127.0.0.1:{}", port + 1), "", 421},
      {"", "", 421},
      {fmt::format("127.0.0.1:{}", port), fmt::format("http://evil.example:{}", port), 403},
      {fmt::format("127.0.0.1:{}", port), "null", 403},
      {fmt::format("127.0.0.1:{}", port), fmt::format("https://127.0.0.1:{}", port), 403},
      // Pages on other ports of this machine.
      {fmt::format("127.0.0.1:{}", port), "http://127.0.0.1", 403},
      {fmt::format("127.0.0.1:{}", port), "http://localhost", 403},
      {fmt::format("127.0.0.1:{}", port), fmt::format("http://127.0.0.1:{}", port + 1), 403},
  };
  for (const auto& [host, origin, status] : cases) {
    SCOPED_TRACE(host + " from " + origin);
    std::string headers = host.empty() ? "" : fmt::format("Host: {}\r\n", host);
    if (!origin.empty()) headers += fmt::format("Origin: {}\r\n", origin);
    const auto got = Ask(fmt::format("GET {} HTTP/1.1\r\n{}\r\n", kPagePath, headers));
    EXPECT_EQ(StatusOf(got), status);
    EXPECT_EQ(got.value_or("").find("Access-Control"), std::string::npos);

    // An endpoint that needs no key turns a stranger away before it reads the body.
    const std::string body = "x";
    const auto registration =
        Ask(fmt::format("POST /api/user/register HTTP/1.1\r\n{}Content-Type: text/plain\r\n"
                        "Content-Length: {}\r\n\r\n{}",
                        headers, body.size(), body));
    EXPECT_EQ(StatusOf(registration), status == 200 ? 404 : status);
  }
  // What a proxy and the server could read two ways, even with the server's own name first.
  const std::string own = fmt::format("127.0.0.1:{}", port);
  const std::string ambiguous[] = {
      fmt::format("Host: {}\r\nHost: evil.example\r\n", own),
      fmt::format("Host: {}\r\nOrigin: http://{}\r\nOrigin: http://evil.example\r\n", own, own),
      fmt::format("Host: {}", own) + std::string("\0evil.example\r\n", 15),
  };
  for (const std::string& headers : ambiguous) {
    SCOPED_TRACE(headers);
    EXPECT_EQ(StatusOf(Ask(fmt::format("GET {} HTTP/1.1\r\n{}\r\n", kPagePath, headers))), 400);
  }
  // Nor does a preflight find any permission.
  const auto preflight = Ask(fmt::format(
      "OPTIONS /api/user/register HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nOrigin: http://evil.example\r\n"
      "Access-Control-Request-Method: POST\r\n\r\n",
      port));
  EXPECT_EQ(StatusOf(preflight), 403);
  EXPECT_EQ(preflight.value_or("").find("Access-Control"), std::string::npos);
}

// A thousand silent connections left the server answering nobody for minutes.
TEST_F(ListenerTest, SilentConnectionsHoldUpNoOneAndAreClosedAfterTheIdleTime) {
  Start(300ms);
  std::vector<std::unique_ptr<Connection>> silent;
  for (int count = 0; count < 40; ++count) silent.push_back(std::make_unique<Connection>(Port()));
  std::this_thread::sleep_for(50ms);

  const auto start = Clock::now();
  EXPECT_EQ(StatusOf(Ask(Get(kPagePath))), 200);
  // One that waits a while before it speaks is served too.
  Connection late(Port());
  std::this_thread::sleep_for(100ms);
  late.Send(Get(kPagePath));
  EXPECT_EQ(StatusOf(late.ReceiveAll(2s)), 200);
  EXPECT_LT(Clock::now() - start, 1s);

  for (const auto& connection : silent) EXPECT_EQ(connection->ReceiveAll(2s), "");
}

// Sixteen clients that sent a header line, or a body byte, every few seconds held every thread of
// the pool, and nobody else was answered for as long as they went on.
TEST_F(ListenerTest, SlowClientsHoldUpNoOneAndAreClosedWhenTheirRequestTakesTooLong) {
  constexpr auto kIdleTime = 1500ms;
  Start(kIdleTime);
  constexpr int kSlowClients = 500;
  std::vector<std::unique_ptr<Connection>> slow;
  for (int count = 0; count < kSlowClients; ++count) {
    slow.push_back(std::make_unique<Connection>(Port()));
    // Half of them have sent their head and send the body a byte at a time.
    slow.back()->Send(count % 2 == 0 ? "GET /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                     : "POST /api/user/info HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                       "Content-Length: 100\r\n\r\n");
  }
  const auto start = Clock::now();
  int served = 0;
  while (Clock::now() - start < kIdleTime + 500ms) {
    for (int index = 0; index < kSlowClients; ++index) {
      try {
        slow[index]->Send(index % 2 == 0 ? "X-Slow: 1\r\n" : "x");
      } catch (const std::runtime_error&) {
        // Closed already.
      }
    }
    const auto asked = Clock::now();
    EXPECT_EQ(StatusOf(Ask(Get(kPagePath), 1s)), 200);
    EXPECT_LT(Clock::now() - asked, 1s);
    ++served;
    std::this_thread::sleep_for(100ms);
  }
  EXPECT_GT(served, 5);
  // Each has been closed unanswered, at the end of its time.
  for (const auto& connection : slow) EXPECT_EQ(connection->ReceiveAll(1s), "");
}

TEST_F(ListenerTest, TheServerStopsAtOnceWhateverItsClientsAreDoing) {
  Start();
  std::vector<std::unique_ptr<Connection>> clients;
  for (int count = 0; count < 40; ++count) clients.push_back(std::make_unique<Connection>(Port()));
  clients.push_back(std::make_unique<Connection>(Port()));
  clients.back()->Send("POST /api/user/info HTTP/1.1\r\nContent-Length: 10\r\n\r\nhalf");
  clients.push_back(std::make_unique<Connection>(Port()));
  clients.back()->Send("GET /app/client/prod/1.0.0/setting.json HTTP/1.1\r\nHo");
  std::this_thread::sleep_for(100ms);

  const auto start = Clock::now();
  Stop();
  EXPECT_LT(Clock::now() - start, 1s);
  for (const auto& client : clients) EXPECT_TRUE(client->ReceiveAll(1s));
}

}  // namespace
}  // namespace ostrel::server
