#include "benchmarks/support/game.h"

#include <numeric>

#include "benchmarks/support/meters.h"
#include "engine/asset/content_layout.h"
#include "engine/core/scoped.h"
#include "engine/core/time.h"
#include "engine/render/compositor.h"
#include "tools/drive/runner.h"

namespace ostrel::bench {

namespace {

constexpr int kFramesPerUnmeasuredList = 10;

}  // namespace

double Sum(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end());
}

double Mean(const std::vector<double>& values) {
  return Sum(values) / static_cast<double>(values.size());
}

Game::Game(Server server)
    : _session({.dataFolder = _folder.Path(),
                .serverKeyFile = ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem",
                .logsRequests = false,
                .isServerApart = server == Server::Apart}) {
  _session.runFrame = [this](Engine& engine) { RunFrame(engine); };
  Play("include tests/journeys/common/login.steps");
}

void Game::Play(const std::string& steps) {
  drive::RunSteps(_session, steps);
}

Frames Game::Measure(const std::function<void()>& action) {
  Frames frames;
  _measured = &frames;
  const ScopeExit stop([this] { _measured = nullptr; });
  action();
  return frames;
}

Frames Game::Measure(const std::string& steps) {
  return Measure([&] { Play(steps); });
}

void Game::RunFrame(Engine& engine) {
  if (!_measured) {
    engine.Step();
    // Often enough to fill the caches that drawing uses, at a fraction of the time.
    if (Time::FrameCount() % kFramesPerUnmeasuredList == 0)
      GetSystem<Compositor>().BuildFrame(_list);
    return;
  }
  const std::int64_t allocationsBefore = AllocationCount();
  const double start = ThreadMilliseconds();
  engine.Step();
  GetSystem<Compositor>().BuildFrame(_list);
  const double milliseconds = ThreadMilliseconds() - start;
  const std::int64_t allocations = AllocationCount() - allocationsBefore;
  _measured->milliseconds.push_back(milliseconds);
  _measured->drawCalls.push_back(static_cast<double>(_list.Batches().size()));
  _measured->allocations.push_back(static_cast<double>(allocations));
}

}  // namespace ostrel::bench
