// Lets a server inside this process be slow on the virtual clock. A virtual frame waits for every
// transfer, so a server that waited for the clock would wait for ever. While it holds a connection,
// frames run on without that transfer, and a time-out costs no real time.
#pragma once

#include "engine/core/time.h"

namespace ostrel {

class HeldConnection {
 public:
  // `clientPort` is the port that the connection comes from, or over a local socket the number
  // of its name (`LocalSocket::NumberOf`). Any thread may hold one.
  HeldConnection(int clientPort, Time::WallTime until);
  HeldConnection(const HeldConnection&) = delete;
  HeldConnection& operator=(const HeldConnection&) = delete;
  ~HeldConnection();

  static bool IsHeld(int clientPort);

 private:
  int _clientPort;
  Time::WallTime _until;
};

}  // namespace ostrel
