// Speaks HTTP on the loopback address, on threads of its own.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/http/http_reply.h"

namespace ostrel::server {

struct HttpRequest {
  bool isPost = false;
  std::string path;
  std::string body;
  // The client's IP address.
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

class Listener {
 public:
  using Handler = std::function<Delivery(const HttpRequest&)>;

  // Takes the port, or any free one for 0; throws when it cannot. A connection whose request has
  // not come whole within `idleTime`, and a body's time at the least rate, is closed. A client
  // that asks is shown the proof of `proofKey`, when there is one, before it sends its request.
  explicit Listener(int port, std::string proofKey = {},
                    std::chrono::milliseconds idleTime = kIdleTime);
  // Waits for the requests under way.
  ~Listener();

  void Start(Handler handler);
  int Port() const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> _implementation;
};

}  // namespace ostrel::server
