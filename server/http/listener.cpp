#include "server/http/listener.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/core/log.h"
#include "engine/net/held_connection.h"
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
// How long a client that has begun a request may leave the server waiting for its next bytes, or
// for room to send it the answer.
constexpr auto kReadTimeout = 5s;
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
  sockaddr_in address{};
  socklen_t length = sizeof address;
  const int got = isPeer ? ::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  if (got != 0 || address.sin_family != AF_INET) return;
  std::array<char, INET_ADDRSTRLEN> text{};
  ::inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
  ip = text.data();
  port = ntohs(address.sin_port);
}

// One connection, read through a small buffer. Every wait ends at its time-out, and at once when
// the server stops, so that no client can keep it from stopping.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int socket, const std::atomic<bool>& isStopping)
      : _socket(socket), _isStopping(isStopping) {}

  bool is_readable() const override {
    return _begin < _end || Await(_socket, POLLIN, kReadTimeout, _isStopping);
  }

  // As a content provider asks between pieces: also false once the client has left.
  bool is_writable() const override {
    return Await(_socket, POLLOUT, kWriteTimeout, _isStopping) && IsPeerThere(_socket);
  }

  ssize_t read(char* bytes, std::size_t size) override {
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

// Whether `text`, in any case, is one of the server's own names, bare or with its port.
bool IsOwnName(std::string_view text, int port) {
  const std::string lower = ToLower(text);
  return std::ranges::any_of(kOwnNames, [&](std::string_view name) {
    return lower == name || lower == fmt::format("{}:{}", name, port);
  });
}

// A web page whose name has been pointed at this machine reaches the server with that name as its
// host, and would be answered as the game is: only requests addressed to the server itself are.
bool IsAddressedHere(const httplib::Request& request, int port) {
  return IsOwnName(request.get_header_value("Host"), port);
}

// A browser sends a page's request to any address, and a plain POST without asking first; it only
// keeps the answer from the page. The game sends no origin, and no page of another is served here.
bool IsFromAnotherSite(const httplib::Request& request, int port) {
  constexpr std::string_view kScheme = "http://";
  if (!request.has_header("Origin")) return false;
  const std::string origin = request.get_header_value("Origin");
  return !origin.starts_with(kScheme) || !IsOwnName(origin.substr(kScheme.size()), port);
}

httplib::Server::HandlerResponse Screen(const httplib::Request& request,
                                        httplib::Response& response, int port) {
  // No client asks for ranges, and the library throws on some that lie outside the body.
  const_cast<httplib::Request&>(request).ranges.clear();
  if (!IsAddressedHere(request, port)) {
    response.status = HttpStatus::kMisdirected;
  } else if (IsFromAnotherSite(request, port)) {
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
  Implementation(int port, std::chrono::milliseconds idleTime)
      : _waitingRoom(idleTime, [this](int socket) {
          _pool.load()->enqueue([this, socket] { ServeConnection(socket); });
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

    _port = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
    if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, port));
    // The library's queue of five is too short for parallel downloads.
    ::listen(svr_sock_, SOMAXCONN);
  }

  ~Implementation() override {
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
  // The library's way hands each connection to a thread of the pool at once, where it waits for
  // its request: silent ones would hold them all. Here only a connection with something to read
  // takes a thread.
  bool process_and_close_socket(socket_t socket) override {
    pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
    if (_isStopping || ::poll(&entry, 1, 0) != 0) {
      ServeConnection(socket);
    } else {
      _waitingRoom.Admit(socket);
    }
    return true;
  }

  // One request a connection: a connection kept open would only wait here for the next.
  void ServeConnection(int socket) {
    if (!_isStopping) {
      ConnectionStream stream(socket, _isStopping);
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

  int _port = 0;
  Listener::Handler _handler;
  std::atomic<bool> _isStopping = false;
  std::atomic<httplib::TaskQueue*> _pool = nullptr;
  WaitingRoom _waitingRoom;
  std::thread _thread;
};

Listener::Listener(int port, std::chrono::milliseconds idleTime)
    : _implementation(std::make_unique<Implementation>(port, idleTime)) {}

Listener::~Listener() = default;

void Listener::Start(Handler handler) {
  _implementation->Start(std::move(handler));
}

int Listener::Port() const {
  return _implementation->Port();
}

}  // namespace ostrel::server
