// Loads a template that has to exist.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/template/template.h"

namespace ostrel {

// Downloads it if need be, with notification. Never null: an unknown path is an error.
Task<AssetPtr<Template>> LoadTemplate(std::string path);

}  // namespace ostrel
