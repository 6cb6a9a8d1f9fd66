// Starts a live without the pages that lead to it.
#pragma once

#include <memory>

#include "engine/core/task.h"

namespace ostrel {
struct InGameSceneContext;
}

namespace ostrel::drive {

// The song's main quest at that difficulty, with the first deck and the default settings. It has no
// chart yet. Throws StepError when there is no such quest.
std::shared_ptr<InGameSceneContext> MakeLiveContext(int musicId, int difficulty);
// Loads the chart unless the context has one, reports the start and asks for the live's page.
Task<> OpenLive(std::shared_ptr<InGameSceneContext> context);

}  // namespace ostrel::drive
