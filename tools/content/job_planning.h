// Asks every builder for its jobs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/builder.h"

namespace ostrel::content {

class SourceTree;

struct PlannedJob {
  std::string source;
  // Stands for the builder's code, the source and the variant.
  std::string key;
  Plan::Work work;
};

std::vector<PlannedJob> PlanJobs(const SourceTree& sources, const std::filesystem::path& codeRoot);

}  // namespace ostrel::content
