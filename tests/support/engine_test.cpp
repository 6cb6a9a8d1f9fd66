/*
 * Gives each test an engine and gathers what is logged while it runs. The constructor clears the
 * process state before it makes the engine, TearDown destroys the engine, and the destructor then
 * fails the test if reports are left.
 */
#include "tests/support/engine_test.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/process_state.h"
#include "engine/core/time.h"

namespace ostrel {

EngineTest::EngineTest(EngineOptions options)
    : _listener(
          [this](Severity, std::string_view message) {
            const std::scoped_lock lock(_mutex);
            _reports.emplace_back(message);
          },
          ReportListener::Printing::TakeOver) {
  using namespace std::chrono;
  ForgetTheLastRun();
  options.isVirtual = true;
  if (!options.startTime) options.startTime = sys_days(2027y / January / 15) + 3h;
  _engine = std::make_unique<Engine>(options);
}

EngineTest::~EngineTest() {
  // Already empty if TearDown ran. The engine has to go before the reports are checked, so that
  // those of its shutdown count too.
  _engine.reset();
  // For the tests that follow without an engine.
  ForgetTheLastRun();
  EXPECT_THAT(TakeReports(), testing::IsEmpty()) << "unexpected reports";
}

void EngineTest::TearDown() {
  _engine.reset();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

void EngineTest::StepSeconds(double seconds) {
  // Rounds to the nearest whole frame, so less than half a frame runs none.
  Step(static_cast<int>(std::lround(seconds / Engine::kFrameSeconds)));
}

void EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
  const Deadline deadline(seconds, Clock::Unscaled);
  // The condition is looked at before the deadline, so one that comes true in the last frame still
  // counts.
  while (!condition()) {
    if (deadline.HasPassed()) throw std::runtime_error("the awaited condition never came true");
    Step();
  }
}

std::vector<std::string> EngineTest::TakeReports() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_reports, {});
}

}  // namespace ostrel
