// What the benchmarks measure with. Times are the processor's, in milliseconds, so that waiting
// and other programs count for little.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ostrel::bench {

double ThreadMilliseconds();
// Of all threads together.
double ProcessMilliseconds();
// The calls of `new` on this thread so far.
std::int64_t AllocationCount();
double ResidentMegabytes();
double PeakResidentMegabytes();

// What `work` costs the process.
double CostOf(const std::function<void()>& work);
// How many times `baseline` does `subject` cost? Each returns the cost of one try. They take turns,
// so that the two of a pair meet the same machine, and the middle pair counts.
double CostRatio(const std::function<double()>& subject, const std::function<double()>& baseline);

// `share` runs from 0, the least of the values, to 1, the greatest.
double Percentile(std::vector<double> values, double share);

}  // namespace ostrel::bench
