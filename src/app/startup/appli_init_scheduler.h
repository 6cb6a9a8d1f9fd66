// What runs once, before the first page.
#pragma once

#include "engine/core/task.h"

namespace ostrel::AppliInitScheduler {

Task<> Init();
// Until the login, assets come from what ships with the client.
Task<> SetResourceManager();
Task<> InitManagerObject();

}  // namespace ostrel::AppliInitScheduler
