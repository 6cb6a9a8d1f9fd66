/*
 * Passes each report to the registered listeners on the calling thread, and prints it to standard
 * error unless one of them takes that over. Listeners enter and leave a shared list as they are
 * made and destroyed, under the mutex that a report holds throughout.
 */
#include "engine/core/log.h"

#include <mutex>
#include <vector>

#include <fmt/format.h>

#include "engine/core/cancellation.h"

namespace ostrel {
namespace {

struct Listeners {
  // Recursive, so that a callback can itself report, or make a listener, without deadlock.
  std::recursive_mutex mutex;
  std::vector<const ReportListener*> all;
};

// Never destroyed: static objects may report while the process ends.
Listeners& GetListeners() {
  static auto& listeners = *new Listeners;
  return listeners;
}

void Report(Severity severity, std::string_view message) {
  const std::scoped_lock lock(GetListeners().mutex);
  bool isPrinted = false;
  // Walks a copy, since a callback that adds or removes a listener changes the list.
  for (const ReportListener* listener : std::vector(GetListeners().all)) {
    // No short circuit: the other listeners still hear a report whose printing is taken over.
    isPrinted |= listener->Hear(severity, message);
  }
  if (isPrinted) return;
  fmt::print(stderr, "{}: {}\n", severity == Severity::Error ? "error" : "warning", message);
}

}  // namespace

void ReportWarning(std::string_view message) {
  Report(Severity::Warning, message);
}

void ReportError(std::string_view message) {
  Report(Severity::Error, message);
}

void ReportException(const std::exception_ptr& error) {
  if (!IsCancellation(error)) ReportError(DescribeException(error));
}

std::string DescribeException(const std::exception_ptr& error) {
  try {
    // Rethrowing is how the type behind the pointer is found; the pointer must not be null.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

ReportListener::ReportListener(Callback callback, Printing printing)
    : _callback(std::move(callback)), _printing(printing) {
  const std::scoped_lock lock(GetListeners().mutex);
  GetListeners().all.push_back(this);
}

ReportListener::~ReportListener() {
  // Waits for a report under way on another thread, which may be calling this listener.
  const std::scoped_lock lock(GetListeners().mutex);
  std::erase(GetListeners().all, this);
}

bool ReportListener::Hear(Severity severity, std::string_view message) const {
  _callback(severity, message);
  return _printing == Printing::TakeOver;
}

}  // namespace ostrel
