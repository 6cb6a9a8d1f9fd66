#include "benchmarks/support/game.h"

#include <chrono>
#include <numeric>

#include "benchmarks/support/meters.h"
#include "engine/asset/content_layout.h"
#include "engine/core/scoped.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "engine/os/window.h"
#include "engine/render/compositor.h"
#include "engine/render/gl/renderer.h"
#include "server/server.h"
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

namespace {

std::filesystem::path ServerKeyFile() {
  return ContentLayout::OfThisBuild().root.parent_path() / "test_key.pem";
}

// A server of its own writes the world into the folder that the session's server will read, and
// stops again, so that a server apart can still be forked from a process without threads.
bool WriteWorld(const std::filesystem::path& folder, const Game::World& world) {
  if (!world) return false;
  server::Server writer(
      {.dataFolder = folder / "server", .privateKeyFile = ServerKeyFile(), .logsRequests = false});
  writer.Transact(world);
  return true;
}

}  // namespace

Game::Game(Server server, const World& world, Start start)
    : _isWorldWritten(WriteWorld(_folder.Path(), world)),
      _session({.dataFolder = _folder.Path(),
                .serverKeyFile = ServerKeyFile(),
                .logsRequests = false,
                .isServerApart = server == Server::Apart}) {
  _session.runFrame = [this](Engine& engine) { RunFrame(engine); };
  // The figures and covers are checked after each step, as in the journeys, but not the marks:
  // the benchmarks scroll and pull lists by code where a player's press would be, and play a
  // draw's reveals through, which the journeys and tests watch as a player meets them.
  _session.watchesMarks = false;
  if (start == Start::Home) {
    Play("include tests/journeys/common/login.steps");
  } else {
    // As a player who installs the game with `./run`, where the server leaves the tutorial to do.
    Play(
        "tap OnClickTouchMask\ntap 同意する\ntap ダウンロード\nwait page download_content\n"
        "wait page top_main_content");
  }
}

void Game::Play(const std::string& steps) {
  drive::RunSteps(_session, steps);
  // The drive keeps every press, with the scene that it was made on, for a sweep to take the road
  // to it again. No benchmark does, and an evening of them would be measured as the game's memory.
  _session.presses.clear();
  _session.presses.shrink_to_fit();
}

void Game::DrawWithDriver() {
  _renderer = &Window::AnyRenderer();
  _list = DrawList(_renderer->Batching());
}

Frames Game::Measure(const std::function<void()>& action) {
  if (_renderer) {
    // What is on the screen has been drawn before, as in the window.
    GetSystem<Compositor>().BuildFrame(_list);
    _renderer->DrawToBitmap(_list);
    _lastFrameSeconds = Engine::kFrameSeconds;
  }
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
  using Clock = std::chrono::steady_clock;
  const Clock::time_point wallStart = Clock::now();
  const std::int64_t allocationsBefore = AllocationCount();
  const double start = ThreadMilliseconds();
  const double waitedBefore = WebRequest::VirtualWaitMilliseconds();
  engine.Step(_renderer ? _lastFrameSeconds : Engine::kFrameSeconds);
  GetSystem<Compositor>().BuildFrame(_list);
  // The virtual clock's wait for the server's answers is no part of a frame in the real game.
  const double milliseconds =
      ThreadMilliseconds() - start - (WebRequest::VirtualWaitMilliseconds() - waitedBefore);
  const std::int64_t allocations = AllocationCount() - allocationsBefore;
  if (_renderer) {
    // Reading the picture back waits for the driver to finish it.
    _renderer->DrawToBitmap(_list);
    const std::chrono::duration<double> wall = Clock::now() - wallStart;
    _lastFrameSeconds = std::max(wall.count(), Engine::kFrameSeconds);
  }
  _measured->milliseconds.push_back(milliseconds);
  _measured->seconds.push_back(_renderer ? _lastFrameSeconds : Engine::kFrameSeconds);
  _measured->drawCalls.push_back(static_cast<double>(_list.Batches().size()));
  _measured->allocations.push_back(static_cast<double>(allocations));
}

}  // namespace ostrel::bench
