/*
 * Draws and picks a tree of nodes in the design's units, and converts points between those units
 * and the screen's pixels. DrawNode and PickNode walk the tree alike, parents before children, and
 * a node's masks apply to its children but not to itself. Settings left unset on a canvas are
 * looked up through Above, canvas by canvas, while the scale comes from the outermost one.
 * FitToTarget must run again when the target's size or the scale changes, as SetMatch does.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/compositor.h"
#include "engine/render/draw_list.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace ostrel {
namespace {

void DrawNode(DrawList& list, const Node& node, const Node& root, float opacity) {
  opacity *= OpacityWithin(node, root);
  // A fully transparent node takes its whole subtree with it, since opacity multiplies downwards.
  if (opacity <= 0) return;

  bool hasVisuals = false;
  bool isHidden = false;
  // This pass must end before the drawing starts, because a visual late in the order can still
  // hide those before it.
  ForEachVisual(node, [&](const Visual& visual) {
    hasVisuals = true;
    isHidden |= visual.IsEnabled() && visual.HidesOwnNode();
  });
  int clips = 0;
  if (hasVisuals) {
    list.SetTransform(node.WorldMatrix());
    list.SetOpacity(opacity);
    ForEachVisual(node, [&](Visual& visual) {
      if (visual.IsEnabled() && !isHidden) visual.Draw(list);
    });
    // Clips are pushed after the node's own visuals are drawn, so they cut only its children. A
    // hidden node still clips.
    ForEachVisual(node, [&](const Visual& visual) {
      if (visual.IsEnabled() && visual.PushClip(list)) ++clips;
    });
  }

  // Without a clip of its own, the node is under the same clips as its parent, which has passed
  // this test already.
  if (clips == 0 || !list.IsClippedAway()) {
    for (const auto& child : node.ChildList()) {
      if (child->ActiveSelf()) DrawNode(list, *child, root, opacity);
    }
  }
  for (; clips > 0; --clips) list.PopClip();
}

void PickNode(const Node& node, const Node& root, Vec2 worldPoint, std::vector<Ref<Node>>& hits) {
  const auto covers = [&](const Rect& rect) {
    const std::optional<Vec2> local = LocalPointUnder(node.WorldMatrix(), worldPoint);
    // A point that cannot be brought into the node's space counts as a miss.
    return local && rect.Contains(*local);
  };
  bool isLeftOut = false;
  bool isHit = false;
  bool masksPoint = false;
  ForEachVisual(node, [&](const Visual& visual) {
    // This is asked before the check for IsEnabled, since a disabled canvas also reports that it
    // stands alone and its subtree must be left out.
    isLeftOut |= &node != &root && visual.StandsAlone();
    if (!visual.IsEnabled()) return;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&visual)) {
      isHit |= graphic->TakesTouches() && covers(graphic->TouchRect());
    } else if (const auto* mask = dynamic_cast<const Mask*>(&visual)) {
      masksPoint |= !covers(mask->Area());
    }
  });
  if (isLeftOut) return;
  // Parents go in before children and earlier siblings before later ones, so `hits` grows from
  // back to front. A node outside its own mask's area can still be hit.
  if (isHit && CanvasGroup::BlocksTouches(node)) hits.emplace_back(const_cast<Node&>(node));
  if (masksPoint) return;
  for (const auto& child : node.ChildList()) {
    if (child->ActiveSelf()) PickNode(*child, root, worldPoint, hits);
  }
}

}  // namespace

OSTREL_REGISTER(Canvas, _order, _camera, _match);

float ScaleForScreen(Vec2 screenSize, std::optional<float> match) {
  const float byWidth = screenSize.x / kDesignSize.x;
  const float byHeight = screenSize.y / kDesignSize.y;
  if (!match) return std::min(byWidth, byHeight);
  // The exponents blend the two ratios by multiplication. A 1600 by 720 screen has ratios 1.25 and
  // 1: a match of 0.5 gives about 1.12, and no match gives 1.
  return std::pow(byWidth, 1 - *match) * std::pow(byHeight, *match);
}

Canvas* Canvas::Of(const Node& node) {
  Canvas* nearest = nullptr;
  for (const Node* above = &node; above && !nearest; above = above->ParentPointer()) {
    ForEachVisual(*above, [&](Visual& visual) {
      // Canvas is final, so an equal type is enough to make the cast valid.
      if (&visual.Type() == &StaticType()) nearest = static_cast<Canvas*>(&visual);
    });
  }
  return nearest;
}

const Canvas* Canvas::Above() const {
  const Node* parent = GetNode().ParentPointer();
  // The search starts at the parent, because from its own node Of would find this canvas again.
  return parent ? Of(*parent) : nullptr;
}

int Canvas::SortOrder() const {
  if (_order) return *_order;
  const Canvas* above = Above();
  return above ? above->SortOrder() : 0;
}

Ref<Camera> Canvas::GetCamera() const {
  if (_camera) return _camera;
  const Canvas* above = Above();
  return above ? above->GetCamera() : nullptr;
}

bool Canvas::StandsAlone() const {
  if (_order || !IsEnabled()) return true;
  const Canvas* above = Above();
  // A camera equal to the inherited one does not set the canvas apart.
  return !above || (_camera && _camera != above->GetCamera());
}

void Canvas::SetMatch(std::optional<float> match) {
  _match = match;
  FitToTarget();
}

Vec2 Canvas::TargetSize() const {
  const Ref<Camera> camera = GetCamera();
  return camera ? camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
  const Canvas* above = Above();
  return above ? above->ScaleFactor() : ScaleForScreen(TargetSize(), _match);
}

void Canvas::FitToTarget() {
  Node& node = GetNode();
  const bool isOutermost = !Above();
  if (isOutermost) {
    // A target of 2560 by 1440 at scale 2 makes the node 1280 by 720.
    node.SetSize(TargetSize() / ScaleFactor());
  } else if (_wasOutermost ||
             (node.SizeDelta() == Vec2{} && node.AnchorMin() == node.AnchorMax())) {
    node.Stretch();
  }
  _wasOutermost = isOutermost;
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  // With the same target, the screen point (2560, 1440) becomes (640, 360). WorldToScreen undoes
  // exactly this.
  return (screenPoint - TargetSize() / 2) / ScaleFactor();
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
  return worldPoint.Xy() * ScaleFactor() + TargetSize() / 2;
}

void Canvas::DrawTree(DrawList& list, const Camera*, Vec2) {
  // Half the target in world units is scaled to 1, so on a 2560 pixel wide target at scale 2, x =
  // 640 lies on the edge of the view.
  const Vec2 halfView = TargetSize() / (2 * ScaleFactor());
  list.SetView(Mat4::Compose({}, {}, {1 / halfView.x, 1 / halfView.y, 1}));
  DrawNode(list, GetNode(), GetNode(), list.Opacity());
}

void Canvas::Pick(Vec2 screenPoint, const Camera*, std::vector<Ref<Node>>& hits) const {
  // PickNode looks no higher than this canvas, so a disabled canvas further up has to be found
  // here.
  for (const Canvas* above = Above(); above; above = above->Above()) {
    if (!above->IsEnabled()) return;
  }
  PickNode(GetNode(), GetNode(), ScreenToWorld(screenPoint), hits);
}

std::vector<Ref<Node>> NodesAt(Vec2 screenPoint) {
  return GetSystem<Compositor>().NodesAt(screenPoint);
}

void NodesAt(Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
  GetSystem<Compositor>().NodesAt(screenPoint, hits);
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Canvas* canvas = Canvas::Of(node);
  // Without a canvas, screen points are taken as world points. A point that cannot be mapped comes
  // back as zero.
  const Vec2 world = canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint;
  return LocalPointUnder(node.WorldMatrix(), world).value_or(Vec2{});
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  const Canvas* canvas = Canvas::Of(node);
  const Vec3 world = node.ToWorld(Vec3::From(localPoint));
  return canvas ? canvas->WorldToScreen(world) : world.Xy();
}

Rect ScreenRect(const Node& node) {
  // The corners are converted one by one, so the box also encloses a rotated node.
  return BoundsOf(node.LocalRect(), [&](Vec2 corner) { return LocalToScreen(node, corner); });
}

}  // namespace ostrel
