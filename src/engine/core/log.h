// Where warnings, and errors that nobody handles, go. Any thread may report.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace ostrel {

enum class Severity { Warning, Error };

void ReportWarning(std::string_view message);
void ReportError(std::string_view message);
// Reports an exception as an error, unless it is a cancellation.
void ReportException(const std::exception_ptr& error);

std::string DescribeException(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

// Calls `function` and reports what it throws, so that one failing callback spares the others.
template <class Function>
void RunGuarded(Function&& function) {
  try {
    function();
  } catch (...) {
    ReportException(std::current_exception());
  }
}

// Hears every report for as long as it exists, on the thread that reports.
class ReportListener {
 public:
  using Callback = std::function<void(Severity, std::string_view)>;
  // Reports go to the standard error stream unless a listener takes their printing over.
  enum class Printing { Keep, TakeOver };

  explicit ReportListener(Callback callback, Printing printing = Printing::Keep);
  ReportListener(const ReportListener&) = delete;
  ReportListener& operator=(const ReportListener&) = delete;
  ~ReportListener();

  // Returns whether the report needs no printing.
  bool Hear(Severity severity, std::string_view message) const;

 private:
  Callback _callback;
  Printing _printing;
};

}  // namespace ostrel
