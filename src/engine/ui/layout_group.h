// The base of the components that place their node's children.
//
// A child keeps its own size, and takes its preferred one on an axis where it has none; a
// LayoutElement lets it grow, fill or stay out. Its own position moves it away from its place, so
// it can still be animated. Inactive children take no room. A child that is anchored to stretch on
// one axis fills it, and one that stretches on both is a backdrop and stays out.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_element.h"

namespace ostrel {

// `Start` is left or top. `Fill` widens the children that have no length of their own, and centres
// the others.
enum class Placement { Start, Center, End, Fill };

// Also reads "left", "top", "right" and "bottom".
void ParseValue(std::string_view text, Placement& value);

// One child while it is being placed.
struct LayoutItem {
  Node* node;
  const LayoutWishes* wishes;
  Vec2 size;
  // Rightward and downward from the top left corner of the padded area.
  Vec2 corner;

  // Whether the length on that axis is only what the content would like.
  bool IsSizedByContent(int axis) const;
  bool Fills(int axis, Placement placement) const;
  // Takes a width for `room`, and then the height for that width.
  void FitWidth(float room, Placement placement);
  void FitHeight(float room, Placement placement);
};

// How far from the start something lies that leaves `spare` room.
float PlacementOffset(Placement placement, float spare);
float LargestLength(std::span<const LayoutItem> items, int axis);
// How many cells of `length`, with a gap between each two, `room` holds; at least one.
int CountThatFits(float length, float gap, float room);

class LayoutGroup : public Component, public LayoutSource {
  OSTREL_COMPONENT(LayoutGroup, Component)

 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding) { Set(_padding, padding); }

  float PreferredWidth() const final;
  float PreferredHeight(float width) const final;
  void OnFieldChanged() override { GetNode().MarkLayoutDirty(); }
  // Makes room for the children that the template gave it, so that the frame that first shows a
  // group takes nothing from the heap for its list.
  void OnBuilt() override;

  static bool TakesPart(const Node& child);
  void ArrangeChildren();

 protected:
  // The items are never empty, and come with their preferred widths. Padding is taken off.
  virtual float MeasureWidth(std::span<const LayoutItem> items) const = 0;
  // Gives each item its width and its preferred height, and returns the height of the whole.
  virtual float MeasureHeight(std::span<LayoutItem> items, float width) const = 0;
  // Follows MeasureHeight, and gives each item its final height and its corner.
  virtual void Arrange(std::span<LayoutItem> items, Vec2 room) const = 0;

  template <class T>
  void Set(T& field, const T& value) {
    if (std::exchange(field, value) != value) OnFieldChanged();
  }

 private:
  // Into a list that each group keeps, so that laying it out again takes nothing from the heap. A
  // child's measure asks only the child's own list.
  std::span<LayoutItem> CollectItems() const;

  Insets _padding;
  mutable std::vector<LayoutItem> _items;
};

}  // namespace ostrel
