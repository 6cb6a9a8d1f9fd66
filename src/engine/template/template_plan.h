// A template as its bundle holds it: a plain tree of nodes, with includes and styles expanded.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "engine/scene/element.h"

namespace ostrel {

// Each expansion of a file or a definition is a scope. A name written in one means what that scope
// calls so, or else what the scope around it does; so a widget's insides never capture a screen's
// names.
constexpr int kNoScope = -1;

// Where something was written.
struct Origin {
  int scope = 0;
  // An index into TemplatePlan::files.
  int file = 0;
  int line = 0;
  OSTREL_FIELDS(Origin, scope, file, line)
};

// One attribute. Of two with the same name, the later wins.
struct Setting {
  std::string name;
  std::string value;
  Origin origin;
  OSTREL_FIELDS(Setting, name, value, origin)
};

struct ComponentPlan {
  std::string type;
  Origin origin;
  std::vector<Setting> settings;
  // The component's own element if it has children, else nothing.
  std::vector<Element> body;
  OSTREL_FIELDS(ComponentPlan, type, origin, settings, body)
};

struct NodePlan {
  std::string name;
  // What the node is called in each scope that names it.
  std::vector<Setting> aliases;
  std::vector<Setting> settings;
  std::vector<ComponentPlan> components;
  std::vector<NodePlan> children;
  OSTREL_FIELDS(NodePlan, name, aliases, settings, components, children)
};

struct TemplatePlan {
  NodePlan root;
  // The scope around each scope.
  std::vector<int> outerScopes;
  std::vector<std::string> files;
  // The addresses of the assets that the template names, without their "@".
  std::vector<std::string> assets;
  OSTREL_FIELDS(TemplatePlan, root, outerScopes, files, assets)
};

}  // namespace ostrel
