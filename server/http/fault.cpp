#include "server/http/fault.h"

#include <algorithm>

namespace ostrel::server {

Fault Fault::After(int requests) const {
  Fault fault = *this;
  fault.passesLeft = requests;
  return fault;
}

Fault Fault::Times(int requests) const {
  Fault fault = *this;
  fault.strikesLeft = requests;
  return fault;
}

void FaultPlan::Add(std::string pathPart, Fault fault) {
  const std::scoped_lock lock(_mutex);
  if (fault.strikesLeft > 0) _faults.emplace_back(std::move(pathPart), std::move(fault));
}

void FaultPlan::Clear() {
  const std::scoped_lock lock(_mutex);
  _faults.clear();
}

bool FaultPlan::IsEmpty() const {
  const std::scoped_lock lock(_mutex);
  return _faults.empty();
}

std::optional<Fault> FaultPlan::Take(std::string_view path) {
  const std::scoped_lock lock(_mutex);
  const auto entry = std::ranges::find_if(
      _faults, [&](const auto& entry) { return path.find(entry.first) != path.npos; });
  if (entry == _faults.end()) return std::nullopt;

  Fault& fault = entry->second;
  if (fault.passesLeft > 0) {
    --fault.passesLeft;
    return std::nullopt;
  }
  const Fault struck = fault;
  if (--fault.strikesLeft == 0) _faults.erase(entry);
  return struck;
}

}  // namespace ostrel::server
