// Makes the nodes and components of a compiled template, and binds them to each other.
#pragma once

#include <memory>

#include "engine/template/template.h"

namespace ostrel {

// Returns the detached root. Throws TemplateError.
std::shared_ptr<Node> BuildNodes(const TemplatePlan& plan, const Template::Assets& assets);
// The same over as many frames as the template's size calls for, until `token` is cancelled.
Task<std::shared_ptr<Node>> BuildNodesGradually(std::shared_ptr<const TemplatePlan> plan,
                                                std::shared_ptr<const Template::Assets> assets,
                                                CancellationToken token);

}  // namespace ostrel
