// The two scenes, which are read straight from the installation: they come before the resource
// manager.
#pragma once

#include <string>

#include "engine/scene/scene.h"

namespace ostrel {

// Its template is "scenes/" and its name in lower case. Throws when that has not been installed.
void LoadShippedScene(const std::string& name, Scene::LoadMode mode);

}  // namespace ostrel
