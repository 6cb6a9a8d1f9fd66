#include "engine/net/held_connection.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace ostrel {
namespace {

std::mutex mutex;
std::vector<const HeldConnection*> holds;

}  // namespace

HeldConnection::HeldConnection(int clientPort, Time::WallTime until)
    : _clientPort(clientPort), _until(until) {
  const std::scoped_lock lock(mutex);
  holds.push_back(this);
}

HeldConnection::~HeldConnection() {
  const std::scoped_lock lock(mutex);
  std::erase(holds, this);
}

bool HeldConnection::IsHeld(int clientPort) {
  const std::scoped_lock lock(mutex);
  // The clock decides, not the server's thread, so the hold ends in the same frame in every run.
  return std::ranges::any_of(holds, [&](const HeldConnection* hold) {
    return hold->_clientPort == clientPort && Time::UtcNow() < hold->_until;
  });
}

}  // namespace ostrel
