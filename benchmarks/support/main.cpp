// ostrel-bench [NAME]: runs the benchmarks whose names contain NAME, from the project's root. It
// fails when a figure is short.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "benchmarks/support/benchmark.h"
#include "engine/text/strings.h"
#include "tools/drive/runner.h"

namespace ostrel::bench {
namespace {

bool Run(const Benchmark& benchmark) {
  try {
    benchmark.run();
    return !HasFallenShort();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", benchmark.name, error.what());
    return false;
  }
}

// Each in a process of its own: the game's singletons live once, and no heap is inherited.
bool RunInTurn(std::string_view pattern, Benchmark::Company company) {
  bool isAllWell = true;
  for (const Benchmark* benchmark : Benchmark::All()) {
    if (benchmark->company != company || !Contains(benchmark->name, pattern)) continue;
    isAllWell &= drive::InChildProcess([=] { return Run(*benchmark); });
  }
  return isAllWell;
}

bool RunAll(std::string_view pattern) {
  const pid_t beside = fork();
  if (beside == 0) std::exit(!RunInTurn(pattern, Benchmark::Company::Any));
  const bool isAllWell = RunInTurn(pattern, Benchmark::Company::Alone);
  int status = 0;
  return beside > 0 && waitpid(beside, &status, 0) == beside && status == 0 && isAllWell;
}

}  // namespace
}  // namespace ostrel::bench

int main(int argc, char** argv) {
  using namespace ostrel::bench;
  const std::string_view pattern = argc > 1 ? argv[1] : "";
  const auto isMeant = [&](const Benchmark* one) { return ostrel::Contains(one->name, pattern); };
  if (std::ranges::none_of(Benchmark::All(), isMeant)) {
    fmt::print(stderr, "ostrel-bench: no benchmark's name contains \"{}\"\n", pattern);
    return EXIT_FAILURE;
  }
  return RunAll(pattern) ? EXIT_SUCCESS : EXIT_FAILURE;
}
