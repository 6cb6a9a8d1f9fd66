/*
 * Draws a world in two steps: Collect walks the tree and lists the running visuals with the
 * opacity gathered on the way down, then DrawTree sorts the list and draws it. Pick goes from a
 * camera's ray to the colliders instead.
 */
#include "engine/render/world.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/draw_list.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(World, _layer, _order);

bool World::IsShownBy(const Camera* camera) const {
  return camera && camera->Layer() == _layer;
}

void World::Collect(const Node& node, float opacity, Vec3 forward) {
  opacity *= OpacityWithin(node, GetNode());
  // Ends the walk for the whole subtree, which also keeps out a nested world.
  if (opacity <= 0) return;
  ForEachVisual(node, [&](Visual& visual) {
    if (!visual.IsActiveAndEnabled()) return;
    // Depth 10 gives -10 and depth 2 gives -2, so ascending order puts the farther one first.
    const float nearness = -Dot(node.WorldPosition(), forward);
    // NaN compares false with everything, which would break the ordering that the sort relies on.
    if (std::isnan(nearness)) return;
    // The index settles ties in tree order, since the sort is not stable.
    _items.push_back({visual.SortOrder(), nearness, _items.size(), &visual, opacity});
  });
  for (const auto& child : node.ChildList()) {
    if (child->ActiveSelf()) Collect(*child, opacity, forward);
  }
}

void World::DrawTree(DrawList& list, const Camera* camera, Vec2 targetSize) {
  const Viewpoint eye = camera->GetViewpoint();
  _items.clear();
  Collect(GetNode(), list.Opacity(), eye.forward);
  std::ranges::sort(_items, {}, [](const Item& item) {
    return std::tuple(item.order, item.nearness, item.index);
  });

  list.SetView(camera->WorldToClip(targetSize.x / targetSize.y), eye);
  for (const Item& item : _items) {
    list.SetTransform(item.visual->GetNode().WorldMatrix());
    list.SetOpacity(item.opacity);
    item.visual->Draw(list);
  }
}

void World::Pick(Vec2 screenPoint, const Camera* camera, std::vector<Ref<Node>>& hits) const {
  const std::span<const RaycastHit> nearestFirst =
      RaycastAllKept(camera->ScreenPointToRay(screenPoint));
  for (const RaycastHit& hit : nearestFirst | std::views::reverse) {
    Node& node = hit.collider->GetNode();
    // A collider below a nested world belongs to that one.
    if (hit.collider->TakesTouches() && node.GetComponentInParent<World>().Get() == this) {
      hits.emplace_back(node);
    }
  }
}

}  // namespace ostrel
