#include "engine/net/proven_connection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/worker.h"
#include "engine/net/local_socket.h"

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;

// How soon a server that has turned a connection away is asked again.
constexpr int kRetryMilliseconds = 10;

}  // namespace

std::shared_ptr<ProvenConnection> ProvenConnection::Start(std::filesystem::path socket,
                                                          WebRequest::PeerCheck check,
                                                          double connectSeconds) {
  auto connection = std::make_shared<ProvenConnection>();
  // Its task is dropped: the transfer looks at the state in each frame, and on the virtual clock
  // the frame waits for it as it does for every transfer under way.
  RunOnWorker([connection, socket = std::move(socket), check = std::move(check), connectSeconds] {
    connection->Run(socket, check, connectSeconds);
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

void ProvenConnection::Run(const std::filesystem::path& path, const WebRequest::PeerCheck& check,
                           double connectSeconds) {
  const int socket = Connect(path, connectSeconds);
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
    isProven = check(socket);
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

// A server whose queue is full turns a connection away for now, and is asked again.
int ProvenConnection::Connect(const std::filesystem::path& path, double seconds) {
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::max(seconds, 0.0)));
  const int socket = LocalSocket::Open();
  if (socket < 0 || LocalSocket::TakeOwnName(socket) != 0) {
    if (socket >= 0) ::close(socket);
    _error = curl_easy_strerror(CURLE_COULDNT_CONNECT);
    return -1;
  }
  while (!_isAbandoned) {
    if (LocalSocket::Connect(socket, path) == 0) return socket;
    const bool isFull = errno == EAGAIN || errno == EINTR;
    if (!isFull || Clock::now() >= until) {
      _error = curl_easy_strerror(isFull ? CURLE_OPERATION_TIMEDOUT : CURLE_COULDNT_CONNECT);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMilliseconds));
  }
  ::close(socket);
  return -1;
}

}  // namespace ostrel
