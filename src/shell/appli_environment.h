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

Task<> Prepare();

}  // namespace ostrel::AppliEnvironment
