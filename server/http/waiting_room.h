// Where connections that have sent nothing yet wait, all on one thread, rather than each on a
// thread of the pool: a thousand silent ones would otherwise keep everyone else waiting. A
// connection that stays silent for the idle time is closed, and so is the oldest when too many
// wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace ostrel::server {

class WaitingRoom {
 public:
  using Clock = std::chrono::steady_clock;
  // Takes over a socket that has something to read, or whose peer has left.
  using Ready = std::function<void(int socket)>;

  static constexpr std::size_t kMostWaiting = 512;

  WaitingRoom(Clock::duration idleTime, Ready ready);
  WaitingRoom(const WaitingRoom&) = delete;
  WaitingRoom& operator=(const WaitingRoom&) = delete;
  ~WaitingRoom();

  // The room owns the socket from now on. Any thread may call it.
  void Admit(int socket);
  // Closes those that wait, and any admitted later; `ready` is not called any more once it returns.
  void Stop();

 private:
  struct Guest {
    int socket;
    std::uint64_t ticket;
    Clock::time_point until;
  };

  void Run();
  // With the lock held.
  bool IsWaiting(const Guest& guest) const;
  void Close(int socket);
  void WakeUp() const;

  Clock::duration _idleTime;
  Ready _ready;
  int _epoll;
  int _wakeUp;
  std::mutex _mutex;
  // In order of arrival, which is the order of their time-outs. A guest that has left stays until
  // it reaches the front; the ticket tells it from a later connection on the same descriptor.
  std::deque<Guest> _queue;
  std::unordered_map<int, std::uint64_t> _tickets;
  std::uint64_t _lastTicket = 0;
  bool _isStopped = false;
  std::thread _thread;
};

}  // namespace ostrel::server
