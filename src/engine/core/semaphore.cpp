#include "engine/core/semaphore.h"

#include <algorithm>
#include <vector>

#include "engine/core/wait.h"

namespace ostrel {

// Everybody who is inside or waiting holds a ticket; the first few in the line are inside. Leaving,
// for whatever reason, is dropping the ticket.
struct Semaphore::Line {
  int places;
  std::vector<std::weak_ptr<const void>> tickets;

  bool Admits(const std::shared_ptr<const void>& ticket) {
    std::erase_if(tickets, [](const auto& other) { return other.expired(); });
    const auto place =
        std::ranges::find(tickets, ticket, [](const auto& other) { return other.lock(); });
    return place - tickets.begin() < places;
  }
};

Semaphore::Semaphore(int places) : _line(std::make_shared<Line>(Line{places})) {}

Task<Semaphore::Permit> Semaphore::Acquire(CancellationToken token) {
  return Enter(_line, std::move(token));
}

bool Semaphore::IsIdle() const {
  return std::ranges::all_of(_line->tickets, [](const auto& ticket) { return ticket.expired(); });
}

Task<Semaphore::Permit> Semaphore::Enter(std::shared_ptr<Line> line, CancellationToken token) {
  const std::shared_ptr<const void> ticket = std::make_shared<char>();
  line->tickets.push_back(ticket);
  co_await WaitUntil([&] { return line->Admits(ticket); }, token);
  co_return std::make_unique<Permit::element_type>(ticket);
}

}  // namespace ostrel
