// Where the servers are, as the static server's "setting.json" says.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/json/record.h"

namespace ostrel::AppliEnvironment {

struct Environment {
  std::string apiServerUrl;
  std::string resourceUrl;
  std::string masterDataUrl;
  std::string staticNewsUrl;
  // The build is under store review, and several screens hide items.
  bool isReview = false;
  OSTREL_FIELDS(Environment, apiServerUrl, resourceUrl, masterDataUrl, staticNewsUrl, isReview)
};

// From the last fetch that succeeded.
inline Environment data;

// A few hundred bytes: a server that sends them slower than this holds the title for nothing.
inline constexpr double kTimeoutSeconds = 20;

Task<> Prepare();

}  // namespace ostrel::AppliEnvironment
