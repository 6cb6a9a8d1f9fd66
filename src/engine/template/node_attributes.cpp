/*
 * Turns a template's text attributes into a node's anchors, pivot, size and position. Set only
 * gathers the placing attributes, per axis, while tag, activity, scale and rotation go to the node
 * at once. Apply then resolves each axis by which of its two edges are given: both stretch the
 * node, one pins it to that edge, and none leaves the anchors and size as set. Placing attributes
 * set after Apply have no effect until it runs again.
 */
#include "engine/template/node_attributes.h"

#include "engine/scene/field_value.h"
#include "engine/scene/node.h"

namespace ostrel {
namespace {

// The order matters: ParseAnchor takes the column from the index modulo 3 and the row, counted
// from the bottom, from the index divided by 3. TopLeft is 6, so column 0 and row 2 become (0, 1).
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// "top-left" and the like, or the fractions themselves.
Vec2 ParseAnchor(std::string_view text) {
  if (text.find_first_of("0123456789") != text.npos) return ParseValue<Vec2>(text);
  const int index = static_cast<int>(ParseValue<Anchor>(text));
  return Vec2{static_cast<float>(index % 3), static_cast<float>(index / 3)} * 0.5f;
}

// "none" takes back an edge that a style or a widget has set.
std::optional<float> ParseEdge(std::string_view text) {
  return text == "none" ? std::nullopt : std::optional(ParseValue<float>(text));
}

}  // namespace

// A size given later ends a stretch.
void NodeAttributes::Axis::SetSize(float value) {
  size = value;
  // One edge alone stays, and Apply uses it together with the size.
  if (low && high) low = high = std::nullopt;
}

bool NodeAttributes::Set(std::string_view name, std::string_view value) {
  if (name == "tag") {
    _node.SetTag(std::string(value));
  } else if (name == "active") {
    _node.SetActive(ParseValue<bool>(value));
  } else if (name == "scale") {
    Vec3 scale = Vec3::All(1);
    ParseValue(value, scale);
    _node.SetLocalScale(scale);
  } else if (name == "rotation") {
    // A single number turns the node in its plane, about z.
    const bool isFlat = SplitWords(value).size() == 1;
    _node.SetLocalRotation(isFlat ? Vec3{0, 0, ParseValue<float>(value)} : ParseValue<Vec3>(value));
  } else if (name == "position") {
    const auto position = ParseValue<Vec3>(value);
    _axes[0].offset = position.x;
    _axes[1].offset = position.y;
    _z = position.z;
  } else if (name == "inset") {
    const auto insets = ParseValue<Insets>(value);
    _axes[0].low = insets.left;
    _axes[0].high = insets.right;
    _axes[1].low = insets.bottom;
    _axes[1].high = insets.top;
  } else {
    return SetSingle(name, value) || SetPair(name, value);
  }
  return true;
}

bool NodeAttributes::SetSingle(std::string_view name, std::string_view value) {
  if (name == "x" || name == "y") {
    _axes[name == "y"].offset = ParseValue<float>(value);
  } else if (name == "z") {
    _z = ParseValue<float>(value);
  } else if (name == "width" || name == "height") {
    _axes[name == "height"].SetSize(ParseValue<float>(value));
  } else if (name == "left" || name == "bottom") {
    _axes[name == "bottom"].low = ParseEdge(value);
  } else if (name == "right" || name == "top") {
    _axes[name == "top"].high = ParseEdge(value);
  } else {
    return false;
  }
  return true;
}

bool NodeAttributes::SetPair(std::string_view name, std::string_view value) {
  for (const int index : {0, 1}) {
    Axis& axis = _axes[index];
    if (name == "size") {
      axis.SetSize(ParseValue<Vec2>(value)[index]);
    } else if (name == "anchor") {
      // Also the pivot, unless one is given by name; anchor-min and anchor-max leave it alone.
      axis.anchorMin = axis.anchorMax = axis.anchorPivot = ParseAnchor(value)[index];
    } else if (name == "anchor-min") {
      axis.anchorMin = ParseAnchor(value)[index];
    } else if (name == "anchor-max") {
      axis.anchorMax = ParseAnchor(value)[index];
    } else if (name == "pivot") {
      axis.pivot = ParseAnchor(value)[index];
    } else {
      return false;
    }
  }
  return true;
}

void NodeAttributes::Apply() const {
  Vec2 anchorMin, anchorMax, pivot, size, position;
  for (const int i : {0, 1}) {
    const Axis& axis = _axes[i];
    if (axis.low && axis.high) {
      // Anchors that span a part of the parent are kept; otherwise the node spans all of it.
      const bool hasSpan = axis.anchorMin != axis.anchorMax;
      anchorMin[i] = hasSpan ? axis.anchorMin : 0;
      anchorMax[i] = hasSpan ? axis.anchorMax : 1;
      pivot[i] = axis.pivot.value_or(axis.anchorPivot);
      // Edges of 10 and 30 give a size of -40, to be added to the parent's span, and with a pivot
      // of 0.5 a position of 10 - 20 = -10.
      size[i] = -(*axis.low + *axis.high);
      position[i] = *axis.low + size[i] * pivot[i];
    } else if (axis.low || axis.high) {
      const float edge = axis.low ? 0 : 1;
      anchorMin[i] = anchorMax[i] = edge;
      pivot[i] = axis.pivot.value_or(edge);
      size[i] = axis.size;
      // A right edge of 20 with a width of 100 gives -20 at the default pivot of 1, and -20 - 50 =
      // -70 at 0.5.
      position[i] = (axis.low ? *axis.low : -*axis.high) + size[i] * (pivot[i] - edge);
    } else {
      anchorMin[i] = axis.anchorMin;
      anchorMax[i] = axis.anchorMax;
      pivot[i] = axis.pivot.value_or(axis.anchorPivot);
      size[i] = axis.size;
    }
    position[i] += axis.offset;
  }
  _node.SetAnchors(anchorMin, anchorMax);
  _node.SetPivot(pivot);
  _node.SetSizeDelta(size);
  // This call is for z; the x and y that it writes are replaced by the next one, which keeps z.
  // The other order would lose the position.
  _node.SetLocalPosition({0, 0, _z});
  _node.SetAnchoredPosition(position);
}

}  // namespace ostrel
