/*
 * Keeps the reported keys in a mutex-guarded set that only grows.
 */
#include "engine/core/report_once.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace ostrel {

void ReportWarningOnce(std::string_view key, std::string_view message) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> reported;
  {
    const std::scoped_lock lock(mutex);
    if (!reported.emplace(key).second) return;
  }
  // The lock is released by now, so a report that leads back here does not deadlock.
  ReportWarning(message);
}

}  // namespace ostrel
