/*
 * Benchmark constants add themselves to one list as they are constructed, and Report prints and
 * judges their figures. The flag and both counters belong to one process, so SetBrief must come
 * before the first Rounds, Report or fork that depends on it.
 */
#include "benchmarks/support/benchmark.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

namespace ostrel::bench {
namespace {

bool hasFallenShort = false;
bool isBrief = false;
int reported = 0;

std::vector<const Benchmark*>& Registered() {
  // Built on first use, so a benchmark constant in another file can register whatever order the
  // files are initialised in.
  static std::vector<const Benchmark*> benchmarks;
  return benchmarks;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, void (*run)(), Company company)
    : name(name), run(run), company(company) {
  Registered().push_back(this);
}

const std::vector<const Benchmark*>& Benchmark::All() {
  return Registered();
}

void SetBrief() {
  isBrief = true;
}

bool IsBrief() {
  return isBrief;
}

int Rounds(int whole, int brief) {
  return isBrief ? brief : whole;
}

void Report(std::string_view figure, double value, std::string_view unit,
            std::optional<double> bar) {
  ++reported;
  if (isBrief) {
    fmt::print("{:<58} {:>7.3g} {:<7} brief run\n", figure, value, unit);
    std::fflush(stdout);
    return;
  }
  // Written as a negation so that NaN is short too; 40 against a bar of 40 is still ok.
  const bool isShort = bar && !(value <= *bar);
  hasFallenShort |= isShort;
  fmt::print("{:<58} {:>7.3g} {:<7} {:<11} {}\n", figure, value, unit,
             bar ? fmt::format("at most {}", *bar) : "no bar", isShort ? "short" : "ok");
  std::fflush(stdout);
}

bool HasFallenShort() {
  return hasFallenShort;
}

int ReportedCount() {
  return reported;
}

void Require(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("the measurement needs that {}", what));
}

}  // namespace ostrel::bench
