// A session bus of a test's own, on which no service starts but those that the test makes. It ends
// with the object. Needs dbus-run-session.
#pragma once

#include <string>

#include <sys/types.h>

#include "tests/support/temporary_folder.h"

namespace ostrel {

class PrivateSessionBus {
 public:
  PrivateSessionBus();
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
  ~PrivateSessionBus();

  const std::string& Address() const { return _address; }

 private:
  TemporaryFolder _folder;
  pid_t _session = -1;
  // Closing it ends the session.
  int _input = -1;
  std::string _address;
};

}  // namespace ostrel
