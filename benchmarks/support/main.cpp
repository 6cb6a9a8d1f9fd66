// ostrel-bench [--brief] [NAME]: runs the benchmarks whose names contain NAME, from the project's
// root. It fails when a figure is short, and names each benchmark that stopped before its last
// figure. `--brief` plays each on less data, several at once, and holds no figure against its
// bar, to see that every benchmark still reaches every figure.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/support/benchmark.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"

namespace ostrel::bench {
namespace {

// Measured times would suffer from company; a brief run judges none.
constexpr int kBriefCompany = 4;
constexpr useconds_t kPollMicroseconds = 20'000;

// What a benchmark's process leaves for the one that started it.
struct Outcome {
  bool isEnded = false;
  int figures = 0;
};

bool Run(const Benchmark& benchmark, Outcome& outcome) {
  try {
    benchmark.run();
    outcome = {.isEnded = true, .figures = ReportedCount()};
    return !HasFallenShort();
  } catch (const std::exception& error) {
    outcome.figures = ReportedCount();
    fmt::print(stderr, "{}: {}\n", benchmark.name, error.what());
    return false;
  }
}

// Each in a process of its own, `most` at a time: the game's singletons live once, and no heap is
// inherited. One that throws or dies stops before its last figure, and is named at the end.
bool RunEach(const std::vector<const Benchmark*>& benchmarks, int most) {
  if (benchmarks.empty()) return true;
  const std::size_t bytes = sizeof(Outcome) * benchmarks.size();
  auto* outcomes = static_cast<Outcome*>(
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (outcomes == MAP_FAILED) throw std::runtime_error("cannot share the benchmarks' outcomes");
  std::fill_n(outcomes, benchmarks.size(), Outcome{});

  bool isAllWell = true;
  // Only this call's own: a whole run has another process of benchmarks beside it.
  std::vector<pid_t> running;
  const auto awaitOne = [&] {
    for (;;) {
      for (auto child = running.begin(); child != running.end(); ++child) {
        int status = 0;
        const pid_t ended = waitpid(*child, &status, WNOHANG);
        if (ended == 0) continue;
        if (ended < 0) throw std::runtime_error("lost a benchmark's process");
        if (WIFSIGNALED(status)) {
          fmt::print(stderr, "a benchmark died of signal {}\n", WTERMSIG(status));
        }
        isAllWell &= status == 0;
        running.erase(child);
        return;
      }
      usleep(kPollMicroseconds);
    }
  };
  for (std::size_t index = 0; index < benchmarks.size(); ++index) {
    if (std::ssize(running) == most) awaitOne();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a benchmark's process");
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      bool isWell = false;
      // Nothing may unwind into the parent's frames.
      RunGuarded([&] { isWell = Run(*benchmarks[index], outcomes[index]); });
      std::exit(isWell ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    running.push_back(child);
  }
  while (!running.empty()) awaitOne();

  std::vector<std::string> stopped;
  for (std::size_t index = 0; index < benchmarks.size(); ++index) {
    if (outcomes[index].isEnded) continue;
    stopped.push_back(
        fmt::format("{} (after {} figures)", benchmarks[index]->name, outcomes[index].figures));
  }
  munmap(outcomes, bytes);
  if (stopped.empty()) return isAllWell;
  fmt::print(stderr, "ostrel-bench: stopped early: {}\n", fmt::join(stopped, ", "));
  return false;
}

std::vector<const Benchmark*> Chosen(std::string_view pattern, bool isAnyCompany,
                                     Benchmark::Company company) {
  std::vector<const Benchmark*> chosen;
  for (const Benchmark* benchmark : Benchmark::All()) {
    if (!Contains(benchmark->name, pattern)) continue;
    if (isAnyCompany || benchmark->company == company) chosen.push_back(benchmark);
  }
  return chosen;
}

// A whole run plays those that measure time one by one, and the others beside them.
bool RunAll(std::string_view pattern) {
  if (IsBrief()) return RunEach(Chosen(pattern, true, {}), kBriefCompany);
  const pid_t beside = fork();
  if (beside == 0) std::exit(!RunEach(Chosen(pattern, false, Benchmark::Company::Any), 1));
  const bool isAllWell = RunEach(Chosen(pattern, false, Benchmark::Company::Alone), 1);
  int status = 0;
  return beside > 0 && waitpid(beside, &status, 0) == beside && status == 0 && isAllWell;
}

}  // namespace
}  // namespace ostrel::bench

int main(int argc, char** argv) {
  using namespace ostrel::bench;
  std::vector<std::string_view> words(argv + 1, argv + argc);
  if (!words.empty() && words.front() == "--brief") {
    SetBrief();
    words.erase(words.begin());
  }
  if (words.size() > 1 || (!words.empty() && words.front().starts_with("-"))) {
    fmt::print(stderr, "usage: ostrel-bench [--brief] [NAME]\n");
    return EXIT_FAILURE;
  }
  const std::string_view pattern = words.empty() ? "" : words.front();
  const auto isMeant = [&](const Benchmark* one) { return ostrel::Contains(one->name, pattern); };
  if (std::ranges::none_of(Benchmark::All(), isMeant)) {
    fmt::print(stderr, "ostrel-bench: no benchmark's name contains \"{}\"\n", pattern);
    return EXIT_FAILURE;
  }
  return RunAll(pattern) ? EXIT_SUCCESS : EXIT_FAILURE;
}
