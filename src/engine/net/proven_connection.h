// A connection to the local socket of a routed origin, made and proven on a worker, so that neither
// the connecting nor the wait for the proof holds up a frame. libcurl is handed the socket only
// once it has proven itself. Private to engine/net.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/net/web_request.h"

namespace ostrel {

class ProvenConnection {
 public:
  enum class State {
    kUnderWay,
    kProven,
    kUnproven,
    // No connection could be made; `Error` says why.
    kUnreached,
  };

  // Connects to the Unix socket at `socket` within `connectSeconds` of real time, and runs `check`
  // on the connection, on a worker.
  static std::shared_ptr<ProvenConnection> Start(std::filesystem::path socket,
                                                 WebRequest::PeerCheck check,
                                                 double connectSeconds);

  State GetState() const;
  const char* Error() const;
  // The proven socket, which the caller then owns; -1 unless it is proven and not yet taken.
  int Take();
  // Ends the wait soon and closes the socket, unless it has been taken. Nothing is reported after.
  void Abandon();

 private:
  void Run(const std::filesystem::path& socket, const WebRequest::PeerCheck& check,
           double connectSeconds);
  int Connect(const std::filesystem::path& socket, double seconds);

  mutable std::mutex _mutex;
  State _state = State::kUnderWay;
  const char* _error = nullptr;
  // The worker's while the state is under way; then the proven one until taken.
  int _socket = -1;
  std::atomic<bool> _isAbandoned = false;
};

}  // namespace ostrel
