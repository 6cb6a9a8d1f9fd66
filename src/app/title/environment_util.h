// What must be in place before the player can start: the servers' addresses, current master data,
// the catalogue, and sound.
#pragma once

#include <string>

#include "engine/core/task.h"

namespace ostrel {

// The number is the code that the player is shown when that step fails.
enum class PrepareStatus {
  NONE = 100,
  LOAD_MASTER_INIT,
  SETTING_JSON,
  RESOURCE_VERSION,
  DOWNLOAD_MASTER,
  LOAD_MASTER_DOWNLOAD,
  INIT_RESOURCE,
  LOAD_SOUND,
  OTHER,
  END = 999,
};

namespace EnvironmentUtil {

// Fails with the error of the step that failed, which it has sent to the crash reports.
Task<> PrepareEnvironment(bool showErrorPopup);
bool IsEnd();
void SetupDownloadProcess();
// `detail`, when given, says below the code what went wrong.
Task<> ShowErrorPopoup(PrepareStatus status, std::string detail = {});

int DownloadParallelism(float perProcessor, int processorCount);

}  // namespace EnvironmentUtil
}  // namespace ostrel
