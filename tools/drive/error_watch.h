// Holds the errors that the game reports against those that the script expects.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace ostrel::drive {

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
