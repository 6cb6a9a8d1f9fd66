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
// Loads that chart unless the context has one, and asks for the live's page. The start is reported
// unless the quest type is 0. An auto play is opened as the one live of a run.
Task<> OpenLive(std::shared_ptr<InGameSceneContext> context, int chartDifficulty = 1);

}  // namespace ostrel::drive
