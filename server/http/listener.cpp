#include "server/http/listener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/net/held_connection.h"
#include "engine/net/local_socket.h"
#include "engine/text/strings.h"
#include "server/http/waiting_room.h"

namespace ostrel::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
// The names by which a client on this machine addresses the server.
constexpr std::string_view kOwnNames[] = {kLoopback, "localhost"};
constexpr std::size_t kThreads = 16;
constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
constexpr std::size_t kMaxPathLength = 512;
// A request reaches a thread only once it has come whole, so the parser waits for no more bytes;
// this is for one that it reads otherwise than the waiting room. And how long a client may leave
// the server waiting for room to send it the answer.
constexpr auto kReadTimeout = 1s;
constexpr auto kWriteTimeout = 5s;
// How often a wait looks whether the server is stopping.
constexpr auto kStopCheck = 50ms;
// What a client may still send after an answer that refuses the rest.
constexpr auto kMostDrainTime = 1s;
constexpr std::size_t kMostDrainedBytes = 16 * 1024 * 1024;

// Waits for one of `events`, for at most `timeout`; false when it does not come or the server
// stops.
bool Await(int socket, short events, Clock::duration timeout, const std::atomic<bool>& isStopping) {
  const auto until = Clock::now() + timeout;
  while (!isStopping) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    pollfd entry{.fd = socket, .events = events, .revents = 0};
    const int ready =
        ::poll(&entry, 1, static_cast<int>(std::clamp(left, 0ms, kStopCheck).count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
    if (left <= 0ms) return false;
  }
  return false;
}

// Whether the client has sent bytes that nobody has read.
bool HasUnread(int socket) {
  char byte = 0;
  return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

// False once the client has closed its side.
bool IsPeerThere(int socket) {
  char byte = 0;
  const ssize_t peeked = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

void AddressOf(int socket, bool isPeer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  const int got = isPeer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  if (got != 0) return;
  if (address.ss_family == AF_UNIX) {
    ip = "local";
    port = LocalSocket::NumberOf(socket, isPeer);
    return;
  }
  if (address.ss_family != AF_INET) return;
  const auto& internet = reinterpret_cast<const sockaddr_in&>(address);
  std::array<char, INET_ADDRSTRLEN> text{};
  ::inet_ntop(AF_INET, &internet.sin_addr, text.data(), text.size());
  ip = text.data();
  port = ntohs(internet.sin_port);
}

// The socket file of a server that has stopped answers nobody, and is replaced; nothing else at
// the path is touched. Returns the socket, listening, and the file's inode.
int ListenAt(const std::filesystem::path& path, ino_t& inode) {
  struct stat status{};
  if (::lstat(path.c_str(), &status) == 0) {
    if (!S_ISSOCK(status.st_mode)) {
      throw std::runtime_error(fmt::format(
          "{} is in the place of the server's socket: move it away, or give the server a data "
          "folder of its own",
          path.string()));
    }
    const int probe = LocalSocket::Open();
    const bool isAnswered =
        probe >= 0 && (LocalSocket::Connect(probe, path) == 0 || errno == EAGAIN);
    if (probe >= 0) ::close(probe);
    if (isAnswered) {
      throw std::runtime_error(fmt::format(
          "another server already serves {}: stop it, or give this one another data folder",
          path.parent_path().string()));
    }
    ::unlink(path.c_str());
  }
  const int socket = LocalSocket::Open();
  // The library's loop waits in accept(2), which must block.
  // Its folder keeps others out; the socket itself is the owner's too, whatever the mask.
  if (socket < 0 || ::fcntl(socket, F_SETFL, 0) != 0 || LocalSocket::Bind(socket, path) != 0 ||
      ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, SOMAXCONN) != 0 ||
      ::lstat(path.c_str(), &status) != 0) {
    const std::string why = std::strerror(errno);
    if (socket >= 0) ::close(socket);
    throw std::runtime_error(fmt::format("cannot listen at {}: {}", path.string(), why));
  }
  inode = status.st_ino;
  return socket;
}

// One connection, whose request the waiting room has read, and then read through a small buffer.
// Every wait ends at its time-out, and at once when the server stops, so that no client can keep
// it from stopping.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int socket, std::string request, const std::atomic<bool>& isStopping)
      : _socket(socket), _request(std::move(request)), _isStopping(isStopping) {}

  bool is_readable() const override {
    return _requestAt < _request.size() || _begin < _end ||
           Await(_socket, POLLIN, kReadTimeout, _isStopping);
  }

  // As a content provider asks between pieces: also false once the client has left.
  bool is_writable() const override {
    return Await(_socket, POLLOUT, kWriteTimeout, _isStopping) && IsPeerThere(_socket);
  }

  ssize_t read(char* bytes, std::size_t size) override {
    if (_requestAt < _request.size()) {
      const std::size_t taken = std::min(size, _request.size() - _requestAt);
      std::memcpy(bytes, _request.data() + _requestAt, taken);
      _requestAt += taken;
      return static_cast<ssize_t>(taken);
    }
    if (_begin == _end) {
      if (!is_readable()) return -1;
      const ssize_t received = ::recv(_socket, _buffer.data(), _buffer.size(), 0);
      if (received <= 0) return received;
      _begin = 0;
      _end = static_cast<std::size_t>(received);
    }
    const std::size_t taken = std::min(size, _end - _begin);
    std::memcpy(bytes, _buffer.data() + _begin, taken);
    _begin += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, std::size_t size) override {
    if (!Await(_socket, POLLOUT, kWriteTimeout, _isStopping)) return -1;
    return ::send(_socket, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(_socket, true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(_socket, false, ip, port);
  }
  socket_t socket() const override { return _socket; }

 private:
  int _socket;
  std::string _request;
  std::size_t _requestAt = 0;
  const std::atomic<bool>& _isStopping;
  std::array<char, 4096> _buffer{};
  std::size_t _begin = 0;
  std::size_t _end = 0;
};

// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

bool SaysItIsTooLong(const httplib::Request& request) {
  const std::string length = request.get_header_value("Content-Length");
  std::uint64_t bytes = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
  return error == std::errc::result_out_of_range || (error == std::errc() && bytes > kMaxBodyBytes);
}

// Whether `text`, in any case, is one of the server's own names, with its port or, where the
// port may go unsaid, bare.
bool IsOwnName(std::string_view text, int port, bool mayBeBare) {
  const std::string lower = ToLower(text);
  return std::ranges::any_of(kOwnNames, [&](std::string_view name) {
    return (mayBeBare && lower == name) || lower == fmt::format("{}:{}", name, port);
  });
}

// A header that comes twice, or whose value holds a control character, is read one way by the
// server and another by whatever stands between: a request that has one is answered with 400.
bool IsAmbiguous(const httplib::Request& request, const char* name) {
  const auto [first, end] = request.headers.equal_range(name);
  if (first == end) return false;
  if (std::next(first) != end) return true;
  return std::ranges::any_of(first->second, [](char byte) {
    const auto unit = static_cast<unsigned char>(byte);
    return unit < 0x20 || unit == 0x7F;
  });
}

// A web page whose name has been pointed at this machine reaches the server with that name as its
// host, and would be answered as the game is: only requests addressed to the server itself are.
bool IsAddressedHere(const httplib::Request& request, int port) {
  return IsOwnName(request.get_header_value("Host"), port, true);
}

// A browser sends a page's request to any address, and a plain POST without asking first; it only
// keeps the answer from the page. The game sends no origin, and no page of another is served here:
// a page on another port of this machine is another site too, so the port must be the server's.
bool IsFromAnotherSite(const httplib::Request& request, int port) {
  constexpr std::string_view kScheme = "http://";
  if (!request.has_header("Origin")) return false;
  const std::string origin = request.get_header_value("Origin");
  return !origin.starts_with(kScheme) || !IsOwnName(origin.substr(kScheme.size()), port, false);
}

// `port` is 0 for a Unix socket, which no web page reaches.
httplib::Server::HandlerResponse Screen(const httplib::Request& request,
                                        httplib::Response& response, int port) {
  // No client asks for ranges, and the library throws on some that lie outside the body.
  const_cast<httplib::Request&>(request).ranges.clear();
  if (IsAmbiguous(request, "Host") || IsAmbiguous(request, "Origin")) {
    response.status = HttpStatus::kBadRequest;
  } else if (port != 0 && !IsAddressedHere(request, port)) {
    response.status = HttpStatus::kMisdirected;
  } else if (port != 0 && IsFromAnotherSite(request, port)) {
    response.status = HttpStatus::kForbidden;
  } else if (request.path.size() > kMaxPathLength) {
    response.status = HttpStatus::kNotFound;
  } else if (SaysItIsTooLong(request)) {
    // Refused before a byte of it is read.
    response.status = HttpStatus::kPayloadTooLarge;
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

class Listener::Implementation : httplib::Server {
 public:
  Implementation(ListenerPlace place, std::string proofKey, std::chrono::milliseconds idleTime)
      : _waitingRoom(
            idleTime, kMaxBodyBytes, std::move(proofKey), [this](int socket, std::string request) {
              _pool.load()->enqueue([this, socket, request = std::move(request)]() mutable {
                ServeConnection(socket, std::move(request));
              });
            }) {
    new_task_queue = [this] {
      auto* pool = new httplib::ThreadPool(kThreads);
      _pool = pool;
      return pool;
    };
    set_socket_options(AllowQuickRestart);
    set_tcp_nodelay(true);
    set_payload_max_length(kMaxBodyBytes);
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      return Screen(request, response, _port);
    });

    if (!place.socket.empty()) {
      svr_sock_ = ListenAt(place.socket, _socketInode);
      _socket = std::move(place.socket);
      return;
    }
    const int port = place.port;
    _port = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
    if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    // The library's queue of five is too short for parallel downloads.
    ::listen(svr_sock_, SOMAXCONN);
  }

  ~Implementation() override {
    RemoveSocket();
    if (!_thread.joinable()) {
      ::close(svr_sock_);
      return;
    }
    _isStopping = true;
    // Before the pool goes, since the room hands it connections.
    _waitingRoom.Stop();
    stop();
    _thread.join();
  }

  void Start(Listener::Handler handler) {
    _handler = std::move(handler);
    Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Serve(request, {}, response);
    });
    Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) {
      // The library would take a chunked body of any length.
      std::string body;
      bool isTooLong = false;
      const bool isWhole = read([&](const char* bytes, std::size_t length) {
        isTooLong = body.size() + length > kMaxBodyBytes;
        if (!isTooLong) body.append(bytes, length);
        return !isTooLong;
      });
      if (isWhole) {
        Serve(request, std::move(body), response);
      } else {
        response.status = isTooLong ? HttpStatus::kPayloadTooLarge
                                    : std::max(response.status, HttpStatus::kBadRequest);
      }
    });
    _thread = std::thread([this] { listen_after_bind(); });
    // A server that is not yet running would miss `stop`.
    while (!is_running()) std::this_thread::yield();
  }

  int Port() const { return _port; }

 private:
  // Unless another has taken its place since.
  void RemoveSocket() const {
    struct stat status{};
    if (!_socket.empty() && ::lstat(_socket.c_str(), &status) == 0 &&
        status.st_ino == _socketInode && S_ISSOCK(status.st_mode)) {
      ::unlink(_socket.c_str());
    }
  }

  // The library's way hands each connection to a thread of the pool at once, where it waits for
  // its request: silent or slow ones would hold them all. Here only a whole request takes a
  // thread.
  bool process_and_close_socket(socket_t socket) override {
    if (_isStopping) {
      ::close(socket);
    } else {
      _waitingRoom.Admit(socket);
    }
    return true;
  }

  // One request a connection: a connection kept open would only wait here for the next.
  void ServeConnection(int socket, std::string request) {
    if (!_isStopping) {
      ConnectionStream stream(socket, std::move(request), _isStopping);
      bool isClosed = false;
      process_request(stream, true, isClosed, nullptr);
      Drain(socket);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
  }

  // Closing with bytes unread would reset the connection, and the client could lose the answer
  // that refuses them: it may finish sending first, within bounds.
  void Drain(int socket) const {
    if (!HasUnread(socket)) return;
    ::shutdown(socket, SHUT_WR);
    const auto until = Clock::now() + kMostDrainTime;
    std::array<char, 16 * 1024> buffer{};
    std::size_t drained = 0;
    while (drained < kMostDrainedBytes &&
           Await(socket, POLLIN, until - Clock::now(), _isStopping)) {
      const ssize_t received = ::recv(socket, buffer.data(), buffer.size(), 0);
      if (received <= 0) return;
      drained += static_cast<std::size_t>(received);
    }
  }

  void Serve(const httplib::Request& request, std::string body, httplib::Response& response) {
    Delivery delivery = {{HttpStatus::kServerError, "the server has failed"}};
    RunGuarded([&] {
      delivery = _handler({.isPost = request.method == "POST",
                           .path = request.path,
                           .body = std::move(body),
                           .address = request.remote_addr});
    });

    const HttpReply& reply = delivery.reply;
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    if (delivery.secondsPerByte > 0) {
      response.set_content_provider(
          reply.body.size(), reply.contentType,
          [this, delivery, clientPort = request.remote_port](std::size_t, std::size_t,
                                                             httplib::DataSink& sink) {
            for (const char byte : delivery.reply.body) {
              if (!sink.write(&byte, 1) || !Pause(delivery.secondsPerByte, clientPort, sink)) {
                return false;
              }
            }
            return true;
          });
      return;
    }
    if (!delivery.isCut && delivery.pauseSeconds <= 0) {
      response.set_content(reply.body, reply.contentType);
      return;
    }
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [this, delivery, clientPort = request.remote_port](
                                      std::size_t, std::size_t, httplib::DataSink& sink) {
                                    const std::string& body = delivery.reply.body;
                                    const std::size_t half = body.size() / 2;
                                    return sink.write(body.data(), half) && !delivery.isCut &&
                                           Pause(delivery.pauseSeconds, clientPort, sink) &&
                                           sink.write(body.data() + half, body.size() - half);
                                  });
  }

  // False when the client has left or the server is stopping.
  bool Pause(double seconds, int clientPort, httplib::DataSink& sink) const {
    const auto until = Time::UtcNow() + std::chrono::round<std::chrono::milliseconds>(
                                            std::chrono::duration<double>(seconds));
    const HeldConnection hold(clientPort, until);
    while (Time::UtcNow() < until) {
      if (_isStopping || !sink.is_writable()) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // 0 on a Unix socket.
  int _port = 0;
  std::filesystem::path _socket;
  ino_t _socketInode = 0;
  Listener::Handler _handler;
  std::atomic<bool> _isStopping = false;
  std::atomic<httplib::TaskQueue*> _pool = nullptr;
  WaitingRoom _waitingRoom;
  std::thread _thread;
};

Listener::Listener(ListenerPlace place, std::string proofKey, std::chrono::milliseconds idleTime)
    : _implementation(
          std::make_unique<Implementation>(std::move(place), std::move(proofKey), idleTime)) {}

Listener::~Listener() = default;

void Listener::Start(Handler handler) {
  _implementation->Start(std::move(handler));
}

int Listener::Port() const {
  return _implementation->Port();
}

}  // namespace ostrel::server
