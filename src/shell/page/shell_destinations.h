// What the shell asks of the application around it. src/app defines these.
#pragma once

#include "engine/scene/scene.h"
#include "shell/page/scene_scheduler.h"

namespace ostrel {

inline constexpr char kStartUpScene[] = "StartUpScene";
inline constexpr char kMainScene[] = "MainScene";

void LoadMainScene(Scene::LoadMode mode);
SchedulerPtr MakeHomeScheduler();

// The way out of an error: first ends the requests and downloads that wait for the player, and
// takes every view, popup, curtain and tutorial away.
Task<> ReturnToTitle();

}  // namespace ostrel
