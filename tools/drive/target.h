// Finds the control that a script names.
//
// A name is a bound handler ("OnClickTab" or "OnClickTab(2)"), a node's name, or a whole label.
// "footer/OK" looks only below a node named "footer", and "OnClick[3]" takes the third in reading
// order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/drive/sight.h"

namespace ostrel::drive {

class Session;

struct Target {
  Ref<Node> node;
  // Where a finger reaches it, in screen pixels.
  Vec2 point;
};

// Only what is visible and uncovered.
std::optional<Target> FindTarget(std::string_view name, Gesture gesture);

// Runs frames until the control is there, has come to rest and will take a new press.
Target AwaitTarget(Session& session, const std::string& name, Gesture gesture);

}  // namespace ostrel::drive
