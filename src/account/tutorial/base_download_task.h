// A loading task of a page that downloads a list of bundles, with their dependencies, before the
// page opens. A task derived from it says what to fetch; what the application ships stays out.
#pragma once

#include <string>
#include <vector>

#include "shell/page/base_task_object.h"

namespace ostrel {

class BaseDownloadTask : public BaseTaskObject {
 public:
  Task<> Enter() override;

 protected:
  // The bundles to fetch. This base has none to give, and says so.
  virtual Task<std::vector<std::string>> CreateDownloadList();

  std::vector<std::string> _downloadList;
};

}  // namespace ostrel
