// ostrel: the game, in a window.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/start_game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/os/folders.h"
#include "engine/os/frame_loop.h"
#include "engine/os/window.h"
#include "engine/os/window_size.h"
#include "engine/ui/canvas.h"
#include "live/judgement_log.h"
#include "service/core/build_settings.h"
#include "service/core/debug.h"

namespace ostrel {
namespace {

// The order matters: paths first, then settings and the folder lock, then window, engine and game.
int Run(int argc, char** argv) {
  std::filesystem::path dataFolder;
  std::filesystem::path settingsFile;
  CLI::App app("Ostrel, a rhythm game. ./run starts it together with a stand-in server.");
  app.add_option("--data-dir", dataFolder, "The folder for player data (default: the XDG one)");
  app.add_option("--settings", settingsFile,
                 "The file that names the server (default: settings.json in the data folder)");
  bool judgementLog = false;
  app.add_flag("--judgement-log", judgementLog,
               "Lets the key 0 show, during a live, a log of each note's judgement over the lanes, "
               "for checking charts");
  try {
    // A call for help prints the usage and ends with the library's exit code. Other parse errors
    // pass through to main, which prints them and returns failure.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  }
  if (judgementLog) JudgementLog::Allow();
  if (dataFolder.empty()) dataFolder = DefaultDataFolder();
  // Follows the default for the data folder because it builds on it: --data-dir /tmp/a alone gives
  // /tmp/a/settings.json.
  if (settingsFile.empty()) settingsFile = dataFolder / "settings.json";
  BuildSettings::Use(BuildSettings::Read(settingsFile), settingsFile);
  SetPersistentDataFolder(dataFolder);
  // Declared in Run's own scope, so a lock placed in it lasts through the frames and the writing
  // of the window file.
  std::optional<FolderLock> inUse;
  const std::optional<FolderInUse> heldByAnother = HoldDataFolder(inUse);
  Debug::OnRuntimeMethodLoad();

  const std::filesystem::path windowFile = dataFolder / kWindowFileName;
  Window window({.title = "Ostrel",
                 .width = static_cast<int>(kDesignSize.x),
                 .height = static_cast<int>(kDesignSize.y),
                 .chosen = ReadChosenWindow(windowFile)});
  // Needs the window for its size in pixels. Being made later, the engine is also destroyed before
  // the window.
  Engine engine({.screenSize = window.PixelSize()});
  StartGameOn(heldByAnother);
  RunFrames(engine, window);
  // With the folder held by another, the frames still run, but the window file is left alone and
  // the exit code tells of failure.
  if (heldByAnother) return EXIT_FAILURE;
  if (const auto chosen = window.Chosen()) {
    // Guarded so that a failed write of the window's size doesn't turn a finished game into a
    // failed one.
    RunGuarded([&] { WriteChosenWindow(windowFile, *chosen); });
  }
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ostrel

int main(int argc, char** argv) {
  try {
    return ostrel::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ostrel: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
