/*
 * Settles trees of nodes from the top down: a node gets its size, its group places the children,
 * the children settle, and last its listeners are called. Wishes flow the other way, since a
 * node's source may ask its children for their preferred sizes, and the content's answers are kept
 * in the node's LayoutState. The walk turns back at a node that is neither dirty nor resized, so a
 * change deeper down is reached only through nodes that are themselves dirty or resized.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout_group.h"

namespace ostrel {
namespace {

// Listeners may change what was just settled. One that never stops goes on in the next frame.
constexpr int kMaxPasses = 8;

std::int64_t settledCount = 0;

template <class T>
T* FindEnabled(const Node& node) {
  for (const auto& component : node.ComponentList()) {
    if (!component->IsEnabled() || component->IsDestroyed()) continue;
    if (T* found = ComponentAs<T>(*component)) return found;
  }
  return nullptr;
}

// A group comes first: a picture on the same node is only its background.
const LayoutSource* FindSource(const Node& node) {
  if (const auto* group = FindEnabled<LayoutGroup>(node)) return group;
  return FindEnabled<LayoutSource>(node);
}

float ContentWidth(const Node& node) {
  std::optional<float>& known = node.GetLayoutState().contentWidth;
  if (!known) {
    const LayoutSource* source = FindSource(node);
    known = source ? source->PreferredWidth() : 0;
  }
  return *known;
}

float ContentHeight(const Node& node, float width) {
  std::optional<Vec2>& known = node.GetLayoutState().contentHeightAtWidth;
  // The height is kept for one width at a time: asking at 200 and then at 300 measures again and
  // forgets the answer for 200.
  if (!known || known->x != width) {
    const LayoutSource* source = FindSource(node);
    known = Vec2{width, source ? source->PreferredHeight(width) : 0};
  }
  return known->y;
}

// Sizes a node that no group places.
void FitToContent(Node& node) {
  LayoutPlace place;
  if (!node.IsStretched(0)) place.size[0] = Layout::PreferredWidth(node);
  if (!node.IsStretched(1)) {
    // With a stretched width the place is first set empty, so that Size() below does not read a
    // width that an earlier place gave.
    if (!place.size[0]) node.SetLayoutPlace(place);
    place.size[1] = Layout::PreferredHeight(node, place.size[0].value_or(node.Size().x));
  }
  node.SetLayoutPlace(place);
}

// Lays out what lies below a node whose own size is settled. Indices, since listeners add nodes.
void Settle(Node& node) {
  LayoutState& state = node.GetLayoutState();
  const bool isResized = state.settledSize != node.Size();
  if (!state.isDirty && !isResized) return;
  ++settledCount;
  // Cleared before the group and the listeners run, so that a mark they make outlasts this call
  // and SettleFrom sees it in its next pass.
  state.isDirty = false;
  state.settledSize = node.Size();

  auto* group = FindEnabled<LayoutGroup>(node);
  const bool wasGroup = std::exchange(state.isGroup, group != nullptr);
  if (group) group->ArrangeChildren();
  for (std::size_t i = 0; i < node.ChildList().size(); ++i) {
    Node& child = *node.ChildList()[i];
    if (!child.ActiveSelf()) continue;
    const bool isPlaced = group && LayoutGroup::TakesPart(child);
    // Children that a group has just stopped placing still carry its places, so wasGroup fits them
    // afresh even when nothing else has changed.
    if (!isPlaced && (isResized || wasGroup || child.GetLayoutState().isDirty)) FitToContent(child);
    Settle(child);
  }
  for (std::size_t i = 0; i < node.ComponentList().size(); ++i) {
    Component& component = *node.ComponentList()[i];
    auto* listener = component.IsDestroyed() ? nullptr : ComponentAs<LayoutListener>(component);
    if (listener) RunGuarded([&] { listener->OnLayout(); });
  }
}

void SettleFrom(Node& top) {
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const LayoutState& state = top.GetLayoutState();
    if (!state.isDirty && state.settledSize == top.Size()) return;
    FitToContent(top);
    Settle(top);
  }
}

}  // namespace

float Layout::PreferredWidth(const Node& node) {
  const LayoutWishes& wishes = LayoutElement::WishesOf(node);
  // The limits hold for a wished or a content length, but not for the node's own: with a maxWidth
  // of 200, a preferredWidth of 300 gives 200, while a size delta of 300 stays 300.
  if (wishes.preferredWidth) return wishes.Limit(0, *wishes.preferredWidth);
  return node.HasOwnLength(0) ? node.SizeDelta().x : wishes.Limit(0, ContentWidth(node));
}

float Layout::PreferredHeight(const Node& node, float width) {
  const LayoutWishes& wishes = LayoutElement::WishesOf(node);
  if (wishes.preferredHeight) return wishes.Limit(1, *wishes.preferredHeight);
  return node.HasOwnLength(1) ? node.SizeDelta().y : wishes.Limit(1, ContentHeight(node, width));
}

Vec2 Layout::PreferredSize(const Node& node) {
  const float width = PreferredWidth(node);
  return {width, PreferredHeight(node, width)};
}

void Layout::Rebuild(Node& node) {
  Node* parent = node.ParentPointer();
  if (parent) Rebuild(*parent);
  // Settling a parent skips its inactive children, so these start a walk of their own. For an
  // active node under an inactive parent under a root, the root settles first, then the parent,
  // which takes the node along.
  if (!parent || !node.ActiveSelf()) SettleFrom(node);
}

std::int64_t Layout::SettledCount() {
  return settledCount;
}

void Layout::RebuildAll() {
  for (std::size_t i = 0; i < Scene::Roots().size(); ++i) {
    Node& root = *Scene::Roots()[i];
    if (root.ActiveSelf()) SettleFrom(root);
  }
}

}  // namespace ostrel
