// Failures that are neither the player's device nor the game's: what came from the server, and what
// never came.
#pragma once

#include <stdexcept>

namespace ostrel {

// An answer or a file from the server that cannot be used as it is: damaged, too large, or naming
// what it may not. Only the server can mend it; the player can only try again later.
class ServerDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A transfer that did not come through: the connection failed, was lost or was too slow.
class ConnectionFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ostrel
