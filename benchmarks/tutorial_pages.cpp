// The tutorial's own pages, each reached as a new player reaches it by tapping: the registration
// after the second story, the choice of a favourite member at home, and the tips after the first
// live. A player sees the tutorial once, so each run is a fresh install in a process of its own.
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "benchmarks/support/benchmark.h"
#include "benchmarks/support/game.h"
#include "benchmarks/support/meters.h"
#include "engine/os/files.h"
#include "engine/text/strings.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/runner.h"

namespace ostrel::bench {
namespace {

constexpr int kRuns = 5;
constexpr char kTutorialJourneys[] = "tests/journeys/tutorial";

struct Opening {
  const char* name;
  // The step that waits for it, after the tap that opens it.
  const char* wait;
};

constexpr Opening kOpenings[] = {
    {"registration page", "wait page tutorial_profile_register"},
    {"member select view", "wait open memberselectviewcontent"},
    {"tips", "wait open tipspopup"},
};

// The tutorial's journeys in their order, as one script from the title page's first tap.
std::vector<std::string> TutorialSteps() {
  std::vector<std::string> files = ListFilesBelow(kTutorialJourneys);
  std::ranges::sort(files);
  std::vector<std::string> steps = {"tap OnClickTouchMask"};
  for (const std::string& file : files) {
    for (const std::string& line :
         Split(ReadTextFile(fmt::format("{}/{}", kTutorialJourneys, file)), "\n")) {
      if (!line.empty() && !line.starts_with('#')) steps.push_back(line);
    }
  }
  return steps;
}

// Plays the tutorial up to its last page here, and writes the worst frame of each opening, one a
// line.
void PlayThrough(const std::filesystem::path& results) {
  Game game(Game::Server::Within, {}, Game::Start::Tutorial);
  const std::vector<std::string> steps = TutorialSteps();
  std::string unmeasured;
  std::string worstFrames;
  std::size_t opened = 0;
  for (std::size_t at = 0; at + 1 < steps.size() && opened < std::size(kOpenings); ++at) {
    if (steps[at + 1] != kOpenings[opened].wait) {
      unmeasured += steps[at] + "\n";
      continue;
    }
    game.Play(unmeasured);
    unmeasured.clear();
    const Frames frames = game.Measure(fmt::format("{}\n{}\nwait idle", steps[at], steps[at + 1]));
    worstFrames += fmt::format("{}\n", Percentile(frames.milliseconds, 1));
    ++opened;
    ++at;
  }
  ReplaceFile(results, AsBytes(worstFrames));
}

const Benchmark kBenchmark("page-tutorial", [] {
  const TemporaryFolder folder;
  std::vector<std::vector<double>> worstFrames(std::size(kOpenings));
  const int runs = Rounds(kRuns, 1);
  for (int run = 0; run < runs; ++run) {
    const std::filesystem::path results = folder.Path() / fmt::format("run{}.txt", run);
    Require(drive::InChildProcess([&] {
              PlayThrough(results);
              return true;
            }),
            "the tutorial plays");
    const std::vector<std::string> lines = Split(ReadTextFile(results), "\n", EmptyPieces::Drop);
    Require(lines.size() >= std::size(kOpenings), "each of the tutorial's pages opens");
    for (std::size_t page = 0; page < std::size(kOpenings); ++page)
      worstFrames[page].push_back(std::stod(lines[page]));
  }
  for (std::size_t page = 0; page < std::size(kOpenings); ++page) {
    Report(
        fmt::format("tutorial to its {}, worst frame (median of {})", kOpenings[page].name, runs),
        Percentile(worstFrames[page], 0.5), "ms", 8);
  }
});

}  // namespace
}  // namespace ostrel::bench
