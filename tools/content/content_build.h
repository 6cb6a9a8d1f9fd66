// One run of the content tool, from the sources to the output folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/job_runner.h"

namespace ostrel::content {

struct BuildOptions {
  // The folder that holds content/ and src/.
  std::filesystem::path sources;
  // The checkout that the running program was made from.
  std::filesystem::path code = ".";
  std::filesystem::path output;
  std::filesystem::path cache;
  unsigned threads = 1;
  JobProgress progress;
};

struct BuildReport {
  // Each as "file:line: message". With any, the output folder was left as it was.
  std::vector<std::string> errors;
  // The jobs that the cache could not answer.
  int jobsRun = 0;
};

BuildReport BuildContent(const BuildOptions& options);

}  // namespace ostrel::content
