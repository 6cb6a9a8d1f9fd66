// A benchmark measures one thing and reports its figures. Each file registers its own:
//
//   const Benchmark kBenchmark("home", [] {
//     Report("idle home frame", milliseconds, "ms", 0.5);
//   });
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace ostrel::bench {

struct Benchmark {
  enum class Company {
    Alone,
    // It measures no time, so it may run beside the others.
    Any,
  };

  Benchmark(std::string_view name, void (*run)(), Company company = Company::Alone);

  static const std::vector<const Benchmark*>& All();

  std::string_view name;
  void (*run)();
  Company company;
};

// A brief run plays each benchmark on less data and fewer rounds, to see that it reaches every
// figure; its figures are told, and their bars are left to a whole run.
void SetBrief();
bool IsBrief();
// `whole` in a whole run, `brief` in a brief one.
int Rounds(int whole, int brief);

// Prints one line. A figure is `ok` up to its bar; one without a bar, or of a brief run, is only
// told.
void Report(std::string_view figure, double value, std::string_view unit,
            std::optional<double> bar = std::nullopt);
// Whether this process has reported a figure that is short.
bool HasFallenShort();
// How many figures this process has reported.
int ReportedCount();

// Throws unless what is measured has really happened.
void Require(bool holds, std::string_view what);

}  // namespace ostrel::bench
