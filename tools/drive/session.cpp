/*
 * Runs the client on a virtual clock against a server in this process or in a child. Frames asked
 * for by count, by seconds or by condition all pass through RunFrames, which starts the game when
 * first needed, keeps a separate server's clock in step and checks for errors after each frame. A
 * clock file carries the time from one session to the next, and the random seed follows from it.
 * Presses are recorded with the scene, the turns before them and the state of the dice.
 */
#include "tools/drive/session.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/game_status.h"
#include "app/start_game.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "engine/text/strings.h"
#include "engine/ui/canvas.h"
#include "tools/drive/script.h"
#include "tools/drive/sight.h"

namespace ostrel::drive {
namespace {

using namespace std::chrono;

// Noon in Japan, hours from the turn of the game's day. Every fresh install starts here.
constexpr sys_seconds kFirstStart = sys_days(2027y / January / 15) + 3h;
constexpr int kStageOrder = 1'000'000;

sys_seconds ReadClock(const std::filesystem::path& file) {
  // A missing file, or one that holds no number, counts as a fresh install.
  const auto count = FileExists(file) ? ParseLong(ReadTextFile(file)) : std::nullopt;
  return count ? sys_seconds(seconds(*count)) : kFirstStart;
}

void WriteClock(const std::filesystem::path& file, sys_seconds time) {
  ReplaceFile(file, AsBytes(std::to_string(time.time_since_epoch().count())),
              FileAccess::kOwnerOnly);
}

// Rounds to the nearest frame, as a quotient that comes out just under 60 must still give 60.
int FramesIn(double seconds) {
  return static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
}

}  // namespace

Session::Session(const SessionOptions& options)
    : _clockFile(options.dataFolder / "drive_clock.txt"),
      _serverOptions{.dataFolder = options.dataFolder / "server",
                     .privateKeyFile = options.serverKeyFile,
                     .logsRequests = options.logsRequests} {
  ForgetTheLastRun();
  // A later session must not draw the same "random" ids again, even if this one is killed.
  const sys_seconds start = ReadClock(_clockFile);
  WriteClock(_clockFile, start + 1s);
  // The seed grows by one for each second since the first start, so a start 10 s after it adds 10.
  // Each session leaves a later time in the file, and so the next gets another seed.
  _serverOptions.seed += (start - kFirstStart).count();
  const std::filesystem::path settingsFile = options.dataFolder / "settings.json";
  // Before the engine's threads, which a fork would not take along.
  // A server apart takes no steps, and so serves only players who have done the tutorial.
  if (options.isServerApart) {
    server::ServerOptions apart = _serverOptions;
    apart.completesTutorial = true;
    _serverApart.emplace(apart, settingsFile, start);
  }
  _engine.emplace(EngineOptions{.isVirtual = true,
                                .startTime = start,
                                .seed = _serverOptions.seed,
                                .screenSize = options.screenSize});
  if (_serverApart) {
    BuildSettings::Use(_serverApart->ClientSettings());
  } else {
    StartServer();
    // Keeps the port in the options, so that a server started again after StopServer is given the
    // one that the client's settings name.
    _serverOptions.port = _server->Port();
    BuildSettings::Use(_server->WriteClientSettings(settingsFile), settingsFile);
  }
  if (!options.deviceFolder.empty()) CreateFolders(options.deviceFolder, FileAccess::kOwnerOnly);
  SetPersistentDataFolder(options.deviceFolder.empty() ? options.dataFolder : options.deviceFolder);
}

Session::~Session() {
  // The engine goes first, while the server and the other members that it may still use exist.
  _engine.reset();
  ForgetTheLastRun();
}

void Session::RunFrames(int count) {
  // ClearStage and StartInstead set the same flag, so after either of them the game is not started
  // here.
  if (!std::exchange(_isStarted, true)) StartGame();
  for (int frame = 0; frame < count; ++frame) {
    // The requests of a frame are answered at its time, or later.
    if (_serverApart) _serverApart->ShowTime(Time::UtcNow());
    // As in a minimised window, no frame runs in a pause, though the day goes on.
    if (_engine->IsPaused()) {
      Time::SkipWallClock(round<milliseconds>(duration<double>(Engine::kFrameSeconds)));
    } else {
      runFrame(*_engine);
      // The watches look only at a frame that has really run, and the rest watch is fed only while
      // marks are watched too.
      if (marks) {
        marks->Look(presses.size());
        rest.Look();
      }
    }
    if (_serverApart) _serverApart->ShowTime(Time::UtcNow());
    _errors.Check();
  }
}

void Session::RunSeconds(double seconds) {
  RunFrames(FramesIn(seconds));
}

void Session::RunUntil(const std::function<bool()>& condition, const std::string& failure) {
  // Before the first frame the game has not started, and the condition would read nothing of it.
  if (Time::FrameCount() == 0) RunFrames();
  // The condition is tested before the limit, so one that comes true with the last frame allowed
  // still passes.
  for (int frame = 0; !condition(); ++frame) {
    if (frame >= FramesIn(_timeoutSeconds)) {
      throw StepError(fmt::format("{} after {} s", failure, _timeoutSeconds));
    }
    RunFrames();
  }
}

void Session::NotePress(Press press) {
  press.scene = PressScene();
  press.place = SceneOf({}, false);
  const GameStatus status = CurrentGameStatus();
  press.page = status.page;
  press.views = status.views;
  press.popups = status.popups;
  if (status.hasPresses) pagesThatHeldPresses.insert(status.page);
  // Takes the turns made since the press before, and leaves the list empty for the next.
  press.turns = std::exchange(turns, {});
  // How far things are scrolled is read now, at the press, and not when each turn was noted.
  for (Turn& turn : press.turns) turn.scrolled = ScrolledAt(turn.point);
  // A state set for this press is used once. It is put in place before the dice are recorded, so
  // that the record holds what the press will really draw from.
  if (!diceOfNextPress.empty()) Random::SetState(std::exchange(diceOfNextPress, {}));
  press.dice = Random::State();
  lastPress = press;
  presses.push_back(std::move(press));
}

void Session::NoteTurn(Turn turn) {
  turn.place = SceneOf({}, false);
  turns.push_back(std::move(turn));
}

void Session::Finish() {
  // What the last step has set off gets its frames.
  if (_isStarted) RunFrames(2);
  _errors.CheckAllExpectedCame();
  // Cutting to whole seconds and adding one puts the next start after this end: 5.4 s is written
  // as 6 s. The time is read while the engine that keeps the virtual clock still exists.
  WriteClock(_clockFile, floor<seconds>(Time::UtcNow()) + 1s);
  _engine.reset();
  // Shutting the engine down may report errors of its own, after the check above.
  _errors.Check();
}

void Session::StartInstead(const std::function<void()>& start) {
  if (std::exchange(_isStarted, true)) throw StepError("the game has started already");
  start();
}

// The earlier stage is destroyed before the new one is made, so references to its nodes must not
// be used after this call.
Ref<Node> Session::ClearStage() {
  _isStarted = true;
  if (_stage) _stage->DestroyNow();
  _stage = Node::Create("stage");
  _stage->AddComponent<Canvas>()->SetSortOrder(kStageOrder);
  return _stage;
}

void Session::RefuseIfApart() const {
  if (_serverApart) throw StepError("the server runs in a process of its own");
}

// The reference holds only until StopServer, which destroys the server; one started later is
// another object.
server::Server& Session::Server() {
  RefuseIfApart();
  if (!_server) throw StepError("the server is stopped");
  return *_server;
}

void Session::StopServer() {
  RefuseIfApart();
  _server.reset();
}

void Session::StartServer() {
  RefuseIfApart();
  // Does nothing while a server runs; otherwise the new one gets the same options, and with them
  // the same data folder.
  if (!_server) _server.emplace(_serverOptions);
}

}  // namespace ostrel::drive
