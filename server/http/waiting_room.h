// Where connections wait until their request has come whole, all on one thread, rather than each
// on a thread of the pool: a thousand silent connections, or sixteen that send a byte now and
// then, would otherwise keep everyone else waiting. A connection whose head has not come within
// the idle time is closed, and so is one whose body comes slower than a least rate; so is the
// oldest when too many wait.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ostrel::server {

class WaitingRoom {
 public:
  using Clock = std::chrono::steady_clock;
  // Takes over a socket with the whole of its request, read from it.
  using Ready = std::function<void(int socket, std::string request)>;

  static constexpr std::size_t kMostWaiting = 512;
  static constexpr std::size_t kMostHeadBytes = 64 * 1024;
  // A body may take the idle time, and this long for each of these bytes on top.
  static constexpr std::size_t kLeastBodyBytesPerSecond = 64 * 1024;
  // What all those waiting may have sent, together.
  static constexpr std::size_t kMostGatheredBytes = 64 * 1024 * 1024;

  // A client that opens with a challenge is shown the proof of `proofKey` before its request.
  WaitingRoom(Clock::duration idleTime, std::size_t mostBodyBytes, std::string proofKey,
              Ready ready);
  WaitingRoom(const WaitingRoom&) = delete;
  WaitingRoom& operator=(const WaitingRoom&) = delete;
  ~WaitingRoom();

  // The room owns the socket from now on. Any thread may call it.
  void Admit(int socket);
  // Closes those that wait, and any admitted later; `ready` is not called any more once it returns.
  void Stop();

 private:
  struct Guest;
  enum class Progress { kWaiting, kWhole, kGone };
  struct Deadline {
    Clock::time_point until;
    int socket;
    std::uint64_t ticket;
    bool operator>(const Deadline& other) const { return until > other.until; }
  };
  struct Arrival {
    int socket;
    std::uint64_t ticket;
  };

  void Run();
  // With the lock held: reads what the socket has.
  Progress Gather(int socket, Guest& guest);
  // With the lock held: answers the challenge that the request opens with, if it does.
  Progress Prove(int socket, Guest& guest);
  // With the lock held.
  bool IsWaiting(int socket, std::uint64_t ticket) const;
  bool IsDue(const Deadline& deadline) const;
  void Close(int socket);
  void SetDeadline(int socket, Guest& guest, Clock::time_point until);
  void WakeUp() const;

  Clock::duration _idleTime;
  std::size_t _mostBodyBytes;
  std::string _proofKey;
  Ready _ready;
  int _epoll;
  int _wakeUp;
  std::mutex _mutex;
  std::unordered_map<int, std::unique_ptr<Guest>> _guests;
  // Oldest first. A guest that has left stays in both until it comes up; the ticket tells it from
  // a later connection on the same descriptor, and a deadline that has moved is passed over.
  std::deque<Arrival> _arrivals;
  std::priority_queue<Deadline, std::vector<Deadline>, std::greater<>> _deadlines;
  std::size_t _gatheredBytes = 0;
  std::uint64_t _lastTicket = 0;
  bool _isStopped = false;
  std::thread _thread;
};

}  // namespace ostrel::server
