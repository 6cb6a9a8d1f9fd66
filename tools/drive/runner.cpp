#include "tools/drive/runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/os/files.h"
#include "engine/render/screenshot.h"
#include "tools/drive/cover.h"
#include "tools/drive/dump.h"
#include "tools/drive/gallery.h"
#include "tools/drive/marks.h"
#include "tools/drive/refit.h"
#include "tools/drive/rest.h"
#include "tools/drive/sight.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

struct Step {
  ScriptLine line;
  Action action;
};

// The steps between two restarts, on one device.
struct Life {
  std::vector<Step> steps;
  int device = 0;
};

// "restart as device N" goes back to a device that an earlier life has started, counted from 1.
std::optional<int> DeviceNamed(const ScriptLine& line, int devices) {
  constexpr std::string_view kOnDevice = "restart as device ";
  if (!line.text.starts_with(kOnDevice)) return std::nullopt;
  const std::string number = line.text.substr(kOnDevice.size());
  const bool isNumber = !number.empty() && number.size() < 4 &&
                        number.find_first_not_of("0123456789") == std::string::npos;
  const int device = isNumber ? std::stoi(number) : 0;
  if (device < 1 || device > devices) {
    throw StepError(fmt::format("{}: no device {} has started yet", line.place, number));
  }
  return device - 1;
}

std::vector<Life> ReadLives(const Script& script) {
  std::vector<Life> lives(1);
  int devices = 1;
  for (const ScriptLine& line : script) {
    if (line.text == "restart") {
      lives.push_back({.device = lives.back().device});
    } else if (line.text == "restart as a new device") {
      lives.push_back({.device = devices++});
    } else if (const std::optional<int> device = DeviceNamed(line, devices)) {
      lives.push_back({.device = *device});
    } else {
      lives.back().steps.push_back({line, ReadStep(line)});
    }
  }
  return lives;
}

// A text is broken into lines where it is laid out; one that was cut into lines beforehand, and
// breaks inside a word, fails the step that showed it.
void CheckLineBreaks() {
  if (!Engine::Exists()) return;
  const std::vector<std::string> misplaced = MisplacedLineBreaksInSight();
  if (!misplaced.empty()) {
    throw StepError(fmt::format("a line breaks inside a word: {}", fmt::join(misplaced, "; ")));
  }
}

// An amount without separators, or a date in a form of its own, fails the step that showed it.
void CheckFigures() {
  if (!Engine::Exists()) return;
  const std::vector<std::string> found = FiguresOutOfFormInSight();
  if (!found.empty()) throw StepError(fmt::format("{}", fmt::join(found, "; ")));
}

// A picture, a spark or a text drawn over a text in sight fails the step that showed it.
void CheckCovers() {
  if (!Engine::Exists()) return;
  const std::vector<std::string> found = CoveredTextsInSight();
  if (found.empty()) return;
  throw StepError(fmt::format("{}", fmt::join(found, "; ")));
}

// A mark that showed, went and came back by itself fails the step in which it did.
void CheckMarks(MarkWatch& marks) {
  if (!Engine::Exists()) return;
  const std::vector<std::string> found = marks.TakeFound();
  if (found.empty()) return;
  throw StepError(fmt::format("{}", fmt::join(found, "; ")));
}

// What a player reads after a step, as the step leaves it; and in a script, where it has brought a
// page, view or popup into sight, once that has come to rest, as the player who waits there reads
// it. Steps run from code check a state that they have set up at a moment of their own, which a
// wait would let pass.
void CheckAfterStep(Session& session, bool waitsForRest) {
  session.Errors().Check();
  CheckLineBreaks();
  CheckFigures();
  CheckCovers();
  if (waitsForRest && session.rest.Settle(session)) {
    // What lies over a text only while it moves, as a stamp that lands beside a figure, is passed
    // over: what still lies there once the page has rested for as long as it may is a fault.
    const int mostFrames =
        static_cast<int>(std::lround(RestWatch::kMostSeconds / Engine::kFrameSeconds));
    for (int frame = 0; frame < mostFrames && !CoveredTextsInSight().empty(); ++frame) {
      session.RunFrames();
    }
    try {
      CheckFigures();
      CheckCovers();
    } catch (const StepError& error) {
      throw StepError(fmt::format("once at rest, {}", error.what()));
    }
  }
  if (session.marks) CheckMarks(*session.marks);
}

// The first device keeps its data where the server does; each later one has a folder of its own.
SessionOptions OnDevice(SessionOptions options, int device) {
  if (device > 0) options.deviceFolder = options.dataFolder / fmt::format("device-{}", device);
  return options;
}

void ShowScreen(const std::filesystem::path& shot) {
  fmt::print(stderr, "{}", DumpScreen());
  CreateFolders(shot.parent_path());
  SaveScreenshot(shot);
  fmt::print(stderr, "screenshot: {}\n", shot.string());
}

// Whether the step can be taken again: it only waits for the game, or it taps its way to a page,
// which it does not leave once there.
bool IsTakenAgain(const ScriptLine& line) {
  return line.text.starts_with("wait ") || line.text.starts_with("settle") ||
         line.text.starts_with("tap until ");
}

// How a life ends: failed, played to its end, or stopped where its refusal was judged, with the
// lives after it left unplayed.
enum class Ending { kFailed = 1, kEnded = 0, kStopped = 3 };

Ending Play(const Life& life, int index, const SessionOptions& options, const SweepOptions& sweep,
            const std::filesystem::path& shot) {
  Session session(OnDevice(options, life.device));
  std::optional<Gallery> gallery;
  if (!options.galleryFolder.empty()) gallery.emplace(options.galleryFolder);
  session.marks.emplace();
  RefitWatch refits;
  if (gallery) {
    session.runFrame = [&](Engine& engine) {
      engine.Step();
      gallery->Look();
    };
  }
  std::string place;
  std::string_view when;
  // How many presses had been made as the last step began.
  std::size_t pressesBefore = 0;
  const auto play = [&](const Step& step, SweepWatch& watch) {
    place = fmt::format("{}{}: {}: ", when, step.line.place, step.line.text);
    pressesBefore = session.presses.size();
    if (options.printsSteps) {
      fmt::print("step {}\n", step.line.place);
      std::fflush(stdout);
    }
    const auto index = static_cast<std::size_t>(&step - life.steps.data());
    watch.BeforeStep(index);
    step.action(session);
    watch.AfterStep(index, pressesBefore);
    CheckAfterStep(session, true);
    refits.Look(session);
    session.history.push_back(step.line.text);
  };
  auto step = life.steps.begin();
  try {
    SweepWatch watch(session, sweep, index);
    try {
      for (; step != life.steps.end(); ++step) play(*step, watch);
      session.Finish();
      watch.ReportUnrefused();
      return watch.IsRefusing() ? Ending::kStopped : Ending::kEnded;
    } catch (const Refused&) {
      const bool hasPressed = session.presses.size() > pressesBefore;
      place = "after the refusal: ";
      if (!watch.GoesOn(hasPressed ? std::string_view() : step->line.text)) {
        ShowScreen(shot);
        return Ending::kFailed;
      }
      if (!watch.IsBack()) return Ending::kStopped;
      // The journey goes on from the step after the one that sent the refused request, as it
      // would have without the refusal. A step that waits, as for the page that the request led
      // to, waits again, and so does one that taps until a page, as through the popups on the way,
      // and one that had pressed nothing yet, as a tap still waiting for its control, unless the
      // road back pressed that very control as it sent the request again. What the sweep's own
      // presses set off is no step's.
      watch.LetBannersPass();
      session.marks->TakeFound();
      when = "after the road back, ";
      if (step != life.steps.end() && !IsTakenAgain(step->line) &&
          (hasPressed || watch.WasMadeOnTheRoad(step->line.text))) {
        ++step;
      }
      for (; step != life.steps.end(); ++step) {
        if (!watch.WasReadOnTheRoad(step->line.text)) play(*step, watch);
      }
      session.Finish();
      return Ending::kEnded;
    }
  } catch (const std::exception& error) {
    std::fflush(stdout);
    fmt::print(stderr, "{}{}\n", place, error.what());
    if (Engine::Exists()) RunGuarded([&] { ShowScreen(shot); });
    return Ending::kFailed;
  }
}

// The exit status of `work` in a child process. Call it before any thread exists.
int StatusInChildProcess(const std::function<int()>& work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw StepError("cannot start a process");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_FAILURE;
    // Nothing may unwind into the parent's frames, which would remove the data folder.
    RunGuarded([&] { status = work(); });
    std::exit(status);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw StepError("lost the client's process");
  if (WIFSIGNALED(status)) {
    fmt::print(stderr, "the client died of signal {}\n", WTERMSIG(status));
    return EXIT_FAILURE;
  }
  return WEXITSTATUS(status);
}

}  // namespace

void RunSteps(Session& session, const std::string& steps) {
  if (!session.marks && session.watchesMarks) session.marks.emplace();
  std::istringstream stream(steps);
  for (const ScriptLine& line : ReadScript(stream, "steps")) {
    try {
      ReadStep(line)(session);
      CheckAfterStep(session, false);
    } catch (const StepError& error) {
      throw StepError(line.text + ": " + error.what());
    }
  }
}

bool InChildProcess(const std::function<bool()>& work) {
  return StatusInChildProcess([&] { return work() ? EXIT_SUCCESS : EXIT_FAILURE; }) == EXIT_SUCCESS;
}

bool RunScript(const Script& script, const SessionOptions& options,
               const std::filesystem::path& failureShot, const SweepOptions& sweep) {
  const std::vector<Life> lives = ReadLives(script);
  // A refusal's run goes on to the journey's end where the player is brought back, and stops
  // where it is judged otherwise.
  for (int index = 0; index < std::ssize(lives); ++index) {
    const auto play = [&] {
      return static_cast<int>(Play(lives[index], index, options, sweep, failureShot));
    };
    const auto ending =
        static_cast<Ending>(index + 1 < std::ssize(lives) ? StatusInChildProcess(play) : play());
    if (ending == Ending::kFailed) return false;
    if (ending == Ending::kStopped) return true;
    // Any other status is a child that did not end as a life ends.
    if (ending != Ending::kEnded) return false;
  }
  if (sweep.refusal && sweep.refusal->life < std::ssize(lives)) {
    fmt::print("sweep: went on to the journey's end\n");
  }
  return true;
}

}  // namespace ostrel::drive
