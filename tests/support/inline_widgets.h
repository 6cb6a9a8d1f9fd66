// Markup in the game's own tags, written inside a test or a benchmark.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace ostrel {

// Builds `xml` under `parent` with the real theme, templates and pictures, and lays it out.
Ref<Node> BuildWidgets(const std::string& xml, const Ref<Node>& parent);

}  // namespace ostrel
