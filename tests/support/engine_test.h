// The fixture of tests that need frames: an engine on the virtual clock.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

namespace ostrel {

// A warning or an error that the test has not taken with TakeReports fails it.
class EngineTest : public testing::Test, public OutlivesTasks {
 public:
  explicit EngineTest(EngineOptions options = {});
  ~EngineTest() override;

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Throws when `condition` is still false after `seconds` of game time.
  void StepUntil(const std::function<bool()>& condition, double seconds = 60);

  // Runs frames until `task` has ended, and returns its result or throws its error.
  template <class T>
  T Await(Task<T> task, double seconds = 60) {
    StepUntil([&] { return task.IsDone(); }, seconds);
    return task.Result();
  }

  std::vector<std::string> TakeReports();

  // Shuts the engine down while the test's own members still exist.
  void TearDown() override;

 private:
  std::mutex _mutex;
  std::vector<std::string> _reports;
  ReportListener _listener;
  std::unique_ptr<Engine> _engine;
};

}  // namespace ostrel
