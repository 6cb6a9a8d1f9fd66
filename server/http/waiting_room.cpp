#include "server/http/waiting_room.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace ostrel::server {

WaitingRoom::WaitingRoom(Clock::duration idleTime, Ready ready)
    : _idleTime(idleTime),
      _ready(std::move(ready)),
      _epoll(::epoll_create1(EPOLL_CLOEXEC)),
      _wakeUp(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  epoll_event event{.events = EPOLLIN, .data = {.fd = _wakeUp}};
  if (_epoll < 0 || _wakeUp < 0 || ::epoll_ctl(_epoll, EPOLL_CTL_ADD, _wakeUp, &event) != 0) {
    const std::string why = std::strerror(errno);
    if (_epoll >= 0) ::close(_epoll);
    if (_wakeUp >= 0) ::close(_wakeUp);
    throw std::runtime_error(fmt::format("cannot wait for connections: {}", why));
  }
  _thread = std::thread([this] { Run(); });
}

WaitingRoom::~WaitingRoom() {
  Stop();
  ::close(_epoll);
  ::close(_wakeUp);
}

void WaitingRoom::Admit(int socket) {
  const std::scoped_lock lock(_mutex);
  if (_isStopped) {
    ::close(socket);
    return;
  }
  if (_tickets.size() >= kMostWaiting) {
    while (!IsWaiting(_queue.front())) _queue.pop_front();
    Close(_queue.front().socket);
    _queue.pop_front();
  }
  // Level-triggered, and taken out as soon as it is ready: it fires once.
  epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
  if (::epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event) != 0) {
    ::close(socket);
    return;
  }
  const bool wasEmpty = _tickets.empty();
  _tickets[socket] = ++_lastTicket;
  _queue.push_back({socket, _lastTicket, Clock::now() + _idleTime});
  // Otherwise the thread already wakes up for the oldest, which times out first.
  if (wasEmpty) WakeUp();
}

void WaitingRoom::Stop() {
  {
    const std::scoped_lock lock(_mutex);
    if (_isStopped) return;
    _isStopped = true;
  }
  WakeUp();
  _thread.join();
  const std::scoped_lock lock(_mutex);
  for (const auto& [socket, ticket] : _tickets) ::close(socket);
  _tickets.clear();
  _queue.clear();
}

void WaitingRoom::Run() {
  std::array<epoll_event, 64> events{};
  std::vector<int> ready;
  while (true) {
    int timeout = -1;
    {
      const std::scoped_lock lock(_mutex);
      if (_isStopped) return;
      while (!_queue.empty() && !IsWaiting(_queue.front())) _queue.pop_front();
      if (!_queue.empty()) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(_queue.front().until - Clock::now());
        timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
      }
    }
    const int count = ::epoll_wait(_epoll, events.data(), events.size(), timeout);
    if (count < 0 && errno != EINTR) return;

    ready.clear();
    {
      const std::scoped_lock lock(_mutex);
      if (_isStopped) return;
      for (int index = 0; index < count; ++index) {
        const int socket = events[index].data.fd;
        if (socket == _wakeUp) {
          std::uint64_t ignored = 0;
          while (::read(_wakeUp, &ignored, sizeof ignored) > 0) {
          }
        } else if (_tickets.erase(socket) > 0) {
          ::epoll_ctl(_epoll, EPOLL_CTL_DEL, socket, nullptr);
          ready.push_back(socket);
        }
      }
      const auto now = Clock::now();
      while (!_queue.empty() && (!IsWaiting(_queue.front()) || _queue.front().until <= now)) {
        if (IsWaiting(_queue.front())) Close(_queue.front().socket);
        _queue.pop_front();
      }
    }
    for (const int socket : ready) _ready(socket);
  }
}

bool WaitingRoom::IsWaiting(const Guest& guest) const {
  const auto ticket = _tickets.find(guest.socket);
  return ticket != _tickets.end() && ticket->second == guest.ticket;
}

void WaitingRoom::Close(int socket) {
  ::epoll_ctl(_epoll, EPOLL_CTL_DEL, socket, nullptr);
  _tickets.erase(socket);
  ::close(socket);
}

void WaitingRoom::WakeUp() const {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(_wakeUp, &one, sizeof one);
}

}  // namespace ostrel::server
