// Speaks HTTP on a port of the loopback address, or on a Unix socket, on threads of its own.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "server/http/http_reply.h"

namespace ostrel::server {

struct HttpRequest {
  bool isPost = false;
  std::string path;
  std::string body;
  // The client's IP address, or "local" over a Unix socket.
  std::string address;
};

// A reply, and what befalls it after the first half of its body.
struct Delivery {
  HttpReply reply;
  double pauseSeconds = 0;
  bool isCut = false;
  // When more than 0, the whole body goes a byte at a time, each this long after the last.
  double secondsPerByte = 0;
};

// A client on this machine sends its request as soon as it has connected; this is long enough for
// one that the machine's load holds up.
inline constexpr std::chrono::milliseconds kIdleTime = std::chrono::seconds(10);

// Where a listener takes its connections.
struct ListenerPlace {
  // Of the loopback address; 0 takes any free one.
  int port = 0;
  // When not empty, the Unix socket at this path in place of a port, however long the path. Only
  // those who may enter its folder can connect, and no web page can, so a request there is not
  // asked where it is addressed or which site sent it.
  std::filesystem::path socket;
};

class Listener {
 public:
  using Handler = std::function<Delivery(const HttpRequest&)>;

  // Takes the place, or throws when it cannot. A socket left by a server that has stopped is
  // replaced; one where a server answers, or anything else at the path, is left alone and stops
  // the start. A connection whose request has not come whole within `idleTime`, and a body's
  // time at the least rate, is closed. A client that asks is shown the proof of `proofKey`, when
  // there is one, before it sends its request.
  explicit Listener(ListenerPlace place, std::string proofKey = {},
                    std::chrono::milliseconds idleTime = kIdleTime);
  // Waits for the requests under way, and removes its socket.
  ~Listener();

  void Start(Handler handler);
  int Port() const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> _implementation;
};

}  // namespace ostrel::server
