/*
 * Collects request bytes from many sockets in one epoll loop and passes each finished request,
 * with its socket, to the `ready` callback. `Admit` registers a socket; `Run` then reads what has
 * arrived, lets `Gather` and `Prove` decide whether the guest stays, is finished or goes, and
 * closes those past their deadline. One mutex guards the guests, both queues and the byte count,
 * which is the sum of the guests' request sizes.
 */
#include "server/http/waiting_room.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/request_shape.h"
#include "service/api/server_proof.h"

namespace ostrel::server {
namespace {

constexpr std::size_t kReadBytes = 64 * 1024;

}  // namespace

struct WaitingRoom::Guest {
  std::uint64_t ticket = 0;
  // The deadline in force; a queued entry with another time is out of date.
  Clock::time_point until;
  GatheredRequest request;
  // Until the first bytes show whether the client opens with a challenge.
  bool mayBeAsking = true;
};

WaitingRoom::WaitingRoom(Clock::duration idleTime, std::size_t mostBodyBytes, std::string proofKey,
                         Ready ready)
    : _idleTime(idleTime),
      _mostBodyBytes(mostBodyBytes),
      _proofKey(std::move(proofKey)),
      _ready(std::move(ready)),
      _epoll(::epoll_create1(EPOLL_CLOEXEC)),
      _wakeUp(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  epoll_event event{.events = EPOLLIN, .data = {.fd = _wakeUp}};
  if (_epoll < 0 || _wakeUp < 0 || ::epoll_ctl(_epoll, EPOLL_CTL_ADD, _wakeUp, &event) != 0) {
    // Read before the closes, which may change errno. The destructor does not run when a
    // constructor throws, so the descriptors are closed here.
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
  // With 512 waiting, one leaves before the new one enters. A guest keeps its entry in `_arrivals`
  // while it waits, so dropping outdated ones from the front must end at a live guest.
  if (_guests.size() >= kMostWaiting) {
    while (!IsWaiting(_arrivals.front().socket, _arrivals.front().ticket)) _arrivals.pop_front();
    Close(_arrivals.front().socket);
    _arrivals.pop_front();
  }
  // Level-triggered: it fires for as long as there is something to read.
  epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
  if (::epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event) != 0) {
    ::close(socket);
    return;
  }
  // The thread may already have an event for this socket, but it needs the lock to look the guest
  // up, and so finds it in place.
  const auto guest = _guests.try_emplace(
      socket,
      std::make_unique<Guest>(Guest{.ticket = ++_lastTicket,
                                    .request = GatheredRequest(kMostHeadBytes, _mostBodyBytes)}));
  _arrivals.push_back({socket, _lastTicket});
  const auto until = Clock::now() + _idleTime;
  // Otherwise the thread already wakes up sooner: for a body that takes its time, a guest of
  // later arrival may come first.
  const bool isSooner = _deadlines.empty() || until < _deadlines.top().until;
  SetDeadline(socket, *guest.first->second, until);
  if (isSooner) WakeUp();
}

void WaitingRoom::Stop() {
  {
    const std::scoped_lock lock(_mutex);
    if (_isStopped) return;
    _isStopped = true;
  }
  // The eventfd keeps its count, so the thread notices even when it has checked the flag but not
  // yet begun to wait. The lock is free by now, since `Run` needs it to see the flag. `ready` runs
  // on that thread and must not call `Stop`: a thread cannot join itself.
  WakeUp();
  _thread.join();
  const std::scoped_lock lock(_mutex);
  for (const auto& [socket, guest] : _guests) ::close(socket);
  _guests.clear();
  _arrivals.clear();
  _deadlines = {};
  _gatheredBytes = 0;
}

void WaitingRoom::Run() {
  std::array<epoll_event, 64> events{};
  std::vector<std::pair<int, std::string>> ready;
  while (true) {
    int timeout = -1;
    {
      const std::scoped_lock lock(_mutex);
      if (_isStopped) return;
      while (!_deadlines.empty() && !IsDue(_deadlines.top())) _deadlines.pop();
      if (!_deadlines.empty()) {
        // Rounded up: with 0.4 ms left, rounding down would give 0 and the loop would spin until
        // the deadline. Without a deadline the timeout stays -1, an endless wait.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(_deadlines.top().until - Clock::now());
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
          continue;
        }
        const auto found = _guests.find(socket);
        // `Admit` may have closed this guest between the wait and the lock. If a new guest already
        // has its descriptor number, the old event merely leads to a read that does not block.
        if (found == _guests.end()) continue;
        Guest& guest = *found->second;
        const Progress progress = Gather(socket, guest);
        if (progress == Progress::kGone) {
          Close(socket);
        } else if (progress == Progress::kWhole) {
          ::epoll_ctl(_epoll, EPOLL_CTL_DEL, socket, nullptr);
          // Counted before `Take` moves the bytes out. The guest is then erased without closing
          // the socket, which passes to `ready`.
          _gatheredBytes -= guest.request.Size();
          ready.emplace_back(socket, guest.request.Take());
          _guests.erase(found);
        }
      }
      const auto now = Clock::now();
      while (!_deadlines.empty() && _deadlines.top().until <= now) {
        if (IsDue(_deadlines.top())) Close(_deadlines.top().socket);
        _deadlines.pop();
      }
      while (!_arrivals.empty() && !IsWaiting(_arrivals.front().socket, _arrivals.front().ticket)) {
        _arrivals.pop_front();
      }
    }
    // Outside the lock, so that the callback may call `Admit`, which takes the same mutex.
    for (auto& [socket, request] : ready) _ready(socket, std::move(request));
  }
}

WaitingRoom::Progress WaitingRoom::Gather(int socket, Guest& guest) {
  std::array<char, kReadBytes> buffer{};
  const ssize_t received = ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
  if (received < 0) {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Progress::kWaiting
                                                                     : Progress::kGone;
  }
  // A client that has left before its request was whole is owed nothing.
  if (received == 0) return Progress::kGone;
  const auto bytes = static_cast<std::size_t>(received);
  // The guest whose bytes would pass the bound is the one to go. They are not counted yet, so
  // `Close` subtracts just what was added before.
  if (_gatheredBytes + bytes > kMostGatheredBytes) return Progress::kGone;
  _gatheredBytes += bytes;
  const bool wasHeadWhole = guest.request.IsHeadWhole();
  guest.request.Add(std::string_view(buffer.data(), bytes));
  if (guest.mayBeAsking) {
    if (const Progress progress = Prove(socket, guest); progress != Progress::kWhole) {
      return progress;
    }
  }
  if (guest.request.IsWhole()) return Progress::kWhole;
  if (!wasHeadWhole && guest.request.IsHeadWhole()) {
    // The body's time begins with the end of the head.
    const auto bodyTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        static_cast<double>(guest.request.BodyBytes()) / kLeastBodyBytesPerSecond));
    // A stated length of 1 MiB adds 16 seconds to the idle time; a chunked body gets the time of
    // the largest one allowed. No wake-up is needed, as the loop's own thread runs this and works
    // out its timeout anew.
    SetDeadline(socket, guest, Clock::now() + _idleTime + bodyTime);
  }
  return Progress::kWaiting;
}

// The challenge comes alone, before the request: the client sends nothing else until it has
// seen the proof. kWhole here means only that the request may be read on.
WaitingRoom::Progress WaitingRoom::Prove(int socket, Guest& guest) {
  const std::string_view bytes = guest.request.Bytes();
  const std::string_view ask = ServerProof::kAsk;
  // Compares as much as has come: a single matching byte leaves the question open, while a
  // mismatch settles it as an ordinary request.
  if (!bytes.starts_with(ask.substr(0, std::min(ask.size(), bytes.size())))) {
    guest.mayBeAsking = false;
    return Progress::kWhole;
  }
  const std::size_t end = bytes.find('\n');
  if (end == std::string_view::npos) {
    return bytes.size() > ask.size() + ServerProof::kChallengeDigits + 2 ? Progress::kGone
                                                                         : Progress::kWaiting;
  }
  std::string_view challenge = bytes.substr(ask.size(), end - ask.size());
  if (challenge.ends_with('\r')) challenge.remove_suffix(1);
  if (challenge.size() != ServerProof::kChallengeDigits || end + 1 != bytes.size() ||
      _proofKey.empty()) {
    return Progress::kGone;
  }
  const std::string answer =
      fmt::format("{}{}\r\n", ServerProof::kAnswer, ServerProof::Of(_proofKey, challenge));
  // A few bytes on a connection that has sent nothing to read: they fit its buffer.
  if (::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT) !=
      static_cast<ssize_t>(answer.size())) {
    return Progress::kGone;
  }
  // `answer` had to be built first, since `challenge` points into the bytes dropped here. The
  // deadline stays, so challenge and head share the idle time given on arrival.
  _gatheredBytes -= guest.request.Size();
  guest.request = GatheredRequest(kMostHeadBytes, _mostBodyBytes);
  guest.mayBeAsking = false;
  return Progress::kWaiting;
}

bool WaitingRoom::IsWaiting(int socket, std::uint64_t ticket) const {
  const auto guest = _guests.find(socket);
  return guest != _guests.end() && guest->second->ticket == ticket;
}

bool WaitingRoom::IsDue(const Deadline& deadline) const {
  const auto guest = _guests.find(deadline.socket);
  return guest != _guests.end() && guest->second->ticket == deadline.ticket &&
         guest->second->until == deadline.until;
}

// Destroys the guest, so no reference to it may be used afterwards. Its queue entries stay behind,
// with a ticket that matches nobody.
void WaitingRoom::Close(int socket) {
  ::epoll_ctl(_epoll, EPOLL_CTL_DEL, socket, nullptr);
  if (const auto guest = _guests.find(socket); guest != _guests.end()) {
    _gatheredBytes -= guest->second->request.Size();
    _guests.erase(guest);
  }
  ::close(socket);
}

void WaitingRoom::SetDeadline(int socket, Guest& guest, Clock::time_point until) {
  guest.until = until;
  _deadlines.push({until, socket, guest.ticket});
}

void WaitingRoom::WakeUp() const {
  const std::uint64_t one = 1;
  // Wake-ups add up in one counter until it is read. Should it be full, the write fails, but the
  // descriptor is readable anyway.
  [[maybe_unused]] const auto written = ::write(_wakeUp, &one, sizeof one);
}

}  // namespace ostrel::server
