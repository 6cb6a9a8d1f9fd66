// Holds the errors that the game reports against those that the script expects.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace ostrel::drive {

// A transfer that the server cuts or refuses may be reported, after the player has been told.
inline constexpr std::string_view kTransferErrors[] = {"Transferred a partial file", "HTTP 404",
                                                       "HTTP 500"};

class ErrorWatch {
 public:
  ErrorWatch();

  // From now on errors that contain `text` are in order, and one of them has to come.
  void Expect(const std::string& text);
  // The same, but none has to.
  void Allow(const std::string& text);

  // Both throw StepError.
  void Check();
  void CheckAllExpectedCame();

 private:
  void Hear(std::string_view message);

  std::mutex _mutex;
  // Whether each has come.
  std::map<std::string, bool> _expected;
  std::vector<std::string> _unexpected;
  ReportListener _listener;
};

}  // namespace ostrel::drive
