/*
 * Reads processor clocks, resident memory and a count of allocations, and reduces samples to one
 * figure. The count comes from replacing the global `new` for the whole program, so callers take
 * the difference of two readings on the same thread.
 */
#include "benchmarks/support/meters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

#include "benchmarks/support/benchmark.h"
#include "engine/os/files.h"

namespace {

// One per thread, so that counting needs no lock and other threads' allocations stay out of a
// frame's figure.
thread_local std::int64_t allocationCount = 0;

}  // namespace

// The library's other forms of `new` call this one, and its `delete` calls `free`.
void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc may return null for zero bytes, which would look like a failure here.
  if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

namespace ostrel::bench {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double StatusMegabytes(std::string_view field) {
  const std::string status = ReadTextFile("/proc/self/status");
  const double kibibytes = std::stod(status.substr(status.find(field) + field.size()));
  // The kernel's kB are 1024 bytes and the result is in millions of bytes: 2000 kB give 2.048.
  return kibibytes * 1024 / 1e6;
}

}  // namespace

double ThreadMilliseconds() {
  return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
  return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

std::int64_t AllocationCount() {
  return allocationCount;
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
  return StatusMegabytes("VmHWM:");
}

double CostOf(const std::function<void()>& work) {
  const double start = ProcessMilliseconds();
  work();
  return ProcessMilliseconds() - start;
}

double CostRatio(const std::function<double()>& subject, const std::function<double()>& baseline) {
  constexpr int kPairs = 9;
  std::vector<double> ratios;
  for (int pair = 0; pair < Rounds(kPairs, 1); ++pair) {
    const double base = baseline();
    ratios.push_back(subject() / base);
  }
  return Percentile(ratios, 0.5);
}

// Takes a copy, since nth_element reorders it. The place is rounded up, so the result is always
// one of the samples: the median of four is the third smallest, as 0.5 * 3 = 1.5 becomes index 2.
double Percentile(std::vector<double> values, double share) {
  Require(!values.empty(), "there are samples");
  const auto place = values.begin() + std::lround(std::ceil(share * (std::ssize(values) - 1.0)));
  std::ranges::nth_element(values, place);
  return *place;
}

}  // namespace ostrel::bench
