// The places that the shell itself sends the player to. They lie above it, so src/app defines
// these.
#pragma once

#include "engine/scene/scene.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

inline constexpr char kMainScene[] = "MainScene";

Task<> LoadMainScene(Scene::LoadMode mode);
SchedulerPtr MakeHomeScheduler();

}  // namespace ostrel
