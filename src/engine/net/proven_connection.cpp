#include "engine/net/proven_connection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/worker.h"

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;

// How often a connection under way looks whether it is still wanted.
constexpr int kSliceMilliseconds = 50;

// The port that the socket reached, which the proof names.
int PeerPort(int socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return 0;
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  }
  return 0;
}

}  // namespace

std::shared_ptr<ProvenConnection> ProvenConnection::Start(std::string host, int port,
                                                          WebRequest::PeerCheck check,
                                                          double connectSeconds) {
  auto connection = std::make_shared<ProvenConnection>();
  // Its task is dropped: the transfer looks at the state in each frame, and on the virtual clock
  // the frame waits for it as it does for every transfer under way.
  RunOnWorker([connection, host = std::move(host), port, check = std::move(check), connectSeconds] {
    connection->Run(host, port, check, connectSeconds);
  });
  return connection;
}

ProvenConnection::State ProvenConnection::GetState() const {
  const std::scoped_lock lock(_mutex);
  return _state;
}

const char* ProvenConnection::Error() const {
  const std::scoped_lock lock(_mutex);
  return _error ? _error : "";
}

int ProvenConnection::Take() {
  const std::scoped_lock lock(_mutex);
  return _state == State::kProven ? std::exchange(_socket, -1) : -1;
}

void ProvenConnection::Abandon() {
  const std::scoped_lock lock(_mutex);
  _isAbandoned = true;
  if (_socket < 0) return;
  if (_state == State::kUnderWay) {
    // Wakes the worker's wait for the proof at once; the worker closes the socket.
    ::shutdown(_socket, SHUT_RDWR);
  } else {
    ::close(std::exchange(_socket, -1));
  }
}

void ProvenConnection::Run(const std::string& host, int port, const WebRequest::PeerCheck& check,
                           double connectSeconds) {
  const int socket = Connect(host, port, connectSeconds);
  {
    const std::scoped_lock lock(_mutex);
    if (_isAbandoned) {
      if (socket >= 0) ::close(socket);
      return;
    }
    if (socket < 0) {
      _state = State::kUnreached;
      return;
    }
    _socket = socket;
  }
  bool isProven = false;
  try {
    isProven = check(socket, PeerPort(socket));
  } catch (...) {
    isProven = false;
  }
  const std::scoped_lock lock(_mutex);
  if (_isAbandoned || !isProven) {
    ::close(std::exchange(_socket, -1));
    if (!_isAbandoned) _state = State::kUnproven;
    return;
  }
  _state = State::kProven;
}

// Tries each address of the host in turn, as libcurl would, and keeps the first that connects.
int ProvenConnection::Connect(const std::string& host, int port, double seconds) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::max(seconds, 0.0)));
  addrinfo hints{.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    _error = curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST);
    return -1;
  }
  int connected = -1;
  for (const addrinfo* address = found; address && connected < 0 && !_isAbandoned;
       address = address->ai_next) {
    const int socket =
        ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                 address->ai_protocol);
    if (socket < 0) continue;
    bool isConnected = ::connect(socket, address->ai_addr, address->ai_addrlen) == 0;
    for (bool isPending = !isConnected && errno == EINPROGRESS;
         isPending && !_isAbandoned && Clock::now() < until;) {
      pollfd entry{.fd = socket, .events = POLLOUT, .revents = 0};
      const int ready = ::poll(&entry, 1, kSliceMilliseconds);
      if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
      int error = 0;
      socklen_t length = sizeof error;
      isConnected = ready > 0 && ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                    error == 0;
      isPending = false;
    }
    if (isConnected) {
      connected = socket;
    } else {
      ::close(socket);
    }
  }
  ::freeaddrinfo(found);
  if (connected < 0) {
    _error =
        curl_easy_strerror(Clock::now() < until ? CURLE_COULDNT_CONNECT : CURLE_OPERATION_TIMEDOUT);
  }
  return connected;
}

}  // namespace ostrel
