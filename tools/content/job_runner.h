// Runs jobs in parallel, taking from the cache whatever it can.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/content/job_planning.h"
#include "tools/content/product.h"

namespace ostrel::content {

struct JobResults {
  // In the order of the jobs, however they were scheduled.
  std::vector<Product> products;
  std::vector<std::string> errors;
  int jobsRun = 0;
};

// Told, one call at a time, of each job that had to run.
using JobProgress = std::function<void(std::size_t finished, std::size_t total)>;

JobResults RunJobs(const std::vector<PlannedJob>& jobs, const SourceTree& sources,
                   const BuildCache& cache, unsigned threads, const JobProgress& progress);

}  // namespace ostrel::content
