// The attributes that every node of a template has: its place, tag and activity.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace ostrel {

class Node;

// Gathers the attributes first, since an edge means something else when its opposite is set too.
class NodeAttributes {
 public:
  explicit NodeAttributes(Node& node) : _node(node) {}

  // Returns false when `name` is not a node's attribute. Throws for a value that does not fit.
  bool Set(std::string_view name, std::string_view value);
  void Apply() const;

 private:
  struct Axis {
    float size = 0;
    float offset = 0;
    float anchorMin = 0.5f;
    float anchorMax = 0.5f;
    float anchorPivot = 0.5f;
    std::optional<float> pivot;
    // The distances from the parent's left and right, or bottom and top, edges.
    std::optional<float> low;
    std::optional<float> high;

    void SetSize(float value);
  };

  bool SetPair(std::string_view name, std::string_view value);
  bool SetSingle(std::string_view name, std::string_view value);

  Node& _node;
  std::array<Axis, 2> _axes;
  float _z = 0;
};

}  // namespace ostrel
