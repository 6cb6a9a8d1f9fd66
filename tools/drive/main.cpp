// ostrel-drive: plays the real client by script, without a display, on the virtual clock.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/os/files.h"
#include "engine/os/folder_lock.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/runner.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// A format string: DescribeSteps fills the {} when the footer is built, so a literal brace added
// here has to be doubled.
constexpr std::string_view kStepsHelp = R"(
A script has one step a line; a line that starts with # is a comment.
{}  include FILE                       Runs another script, found from this one's folder.
  restart                            Starts a new client and server on the same data.
  restart as a new device            The same, but the client starts as a fresh install.
  restart as device N                The same, on the data of the Nth device to start, from 1.

X is a control's bound handler, node name or label. "A/X" looks below the node A, and "X[2]" takes
the second in reading order. Places are pixels from the top left, as in a screenshot.)";

// Parses the command line, readies the data folder and runs the script. The options are bound to
// local variables by reference, so their values count only after app.parse; what needs working
// out, such as the size and the refusal, is read from its text after that.
int Run(int argc, char** argv) {
  SessionOptions options;
  std::string size = "1280x720";
  std::filesystem::path file;
  CLI::App app("Plays the game by script against an embedded server, without a display.");
  app.add_option("--data-dir", options.dataFolder, "Player data (default: a fresh install)");
  // capture_default_str records the value held at this moment for the help, so size has to be set
  // before this line.
  app.add_option("--size", size, "The window, as WxH")->capture_default_str();
  app.add_option("--gallery", options.galleryFolder,
                 "Leaves in this folder a picture of each page, view and popup that comes to the "
                 "front, unless one is there");
  app.add_flag("--print-steps", options.printsSteps,
               "Prints \"step FILE:LINE\" as each step begins, for a watcher to see it go on");
  SweepOptions sweep;
  std::string refusal;
  app.add_option("--requests", sweep.requestsFile,
                 "Appends to this file \"LIFE PAGE PATH\" for each request, with the page it went "
                 "out on; a life is counted from 0 by the restarts");
  app.add_option("--dice", sweep.diceFile,
                 "Appends to this file \"LIFE STEP DICE\" for the first press of each step, or, "
                 "with --refuse, makes each step's first press after the road back with them");
  app.add_option("--refuse", refusal,
                 "\"LIFE PATH PASSES FAULT\": in that life, the request after PASSES others whose "
                 "path contains PATH fails as `server fail` says; then the script stops, and it "
                 "succeeds if, with its popups closed, a control on the page still answers");
  app.add_option("script", file, "The script; - is the standard input")->required();
  app.footer(fmt::format(kStepsHelp, DescribeSteps()));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // Only a call for help is handled here: exit prints it and gives the code for success. Other
    // parse errors go on to main, which prints their message and fails.
    return app.exit(help);
  }
  options.screenSize = Arguments(size).Size();
  if (!refusal.empty()) sweep.refusal = ReadRefusal(refusal);
  const std::filesystem::path build = ContentLayout::OfThisBuild().root.parent_path();
  // Declared out here rather than inside the if, so that the temporary folder lasts until the
  // script has run; the lock, declared later, is destroyed before it.
  std::optional<TemporaryFolder> freshInstall;
  // Without --data-dir, the player data goes to a new temporary folder and the server's key is
  // read from the build folder. With it, serverKeyFile keeps its default.
  if (options.dataFolder.empty()) {
    options.dataFolder = freshInstall.emplace().Path();
    options.serverKeyFile = build / "test_key.pem";
  }
  // Made absolute before the folder is created and locked, so that the path no longer depends on
  // the working directory.
  options.dataFolder = std::filesystem::absolute(options.dataFolder);
  // As the game makes it, which will find it made.
  CreateFolders(options.dataFolder, FileAccess::kOwnerOnly);
  // Held as the game holds it, before anything is read from the folder: a second drive, or a
  // game, on the same folder would write the same saves and the same server's records.
  const FolderLock inUse(options.dataFolder);
  const Script script = file == "-" ? ReadScript(std::cin, "stdin") : ReadScript(file);

  // Names the screenshot of a failure: a script tours/home.txt gives failures/home.png in the
  // build folder, and one from the standard input gives stdin.png. Scripts with the same stem in
  // different folders share one name.
  const std::string name = file == "-" ? "stdin" : file.stem().string();
  return RunScript(script, options, build / "failures" / (name + ".png"), sweep) ? EXIT_SUCCESS
                                                                                 : EXIT_FAILURE;
}

}  // namespace
}  // namespace ostrel::drive

// The last stop for whatever derives from std::exception, from a bad option to a script that
// cannot be read: the message goes to the standard error and the process ends with a failing code,
// as it does when RunScript returns false.
int main(int argc, char** argv) {
  try {
    return ostrel::drive::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ostrel-drive: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
