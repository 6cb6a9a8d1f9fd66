// The top of a tree of graphics, which it draws in tree order.
//
// The outermost canvas fills the screen and scales it: its world units are design pixels, with the
// origin in the middle of the screen. A canvas inside another is an ordinary rectangle that can
// have an order and a camera of its own; with either, its ancestors' masks no longer cut it.
// Given no size, it stretches over its parent.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_root.h"

namespace ostrel {

inline constexpr Vec2 kDesignSize{1280, 720};

// Pixels per design pixel. A `match` of 0 keeps the design's width and 1 its height; without one
// the whole design stays in view.
float ScaleForScreen(Vec2 screenSize, std::optional<float> match);

class Canvas final : public DrawRoot {
  OSTREL_COMPONENT(Canvas, DrawRoot)

 public:
  // The nearest one on `node` or above it, or null.
  static Canvas* Of(const Node& node);

  // Unset, both are those of the canvas above. Without any camera, a canvas lies over all cameras.
  int SortOrder() const override;
  void SetSortOrder(int order) { _order = order; }
  Ref<Camera> GetCamera() const;
  void SetCamera(const Ref<Camera>& camera) { _camera = camera; }

  // Only the outermost canvas's match counts. See ScaleForScreen.
  void SetMatch(std::optional<float> match);
  float ScaleFactor() const;

  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec3 worldPoint) const;

  bool StandsAlone() const override;
  bool IsShownBy(const Camera* camera) const override { return GetCamera().Get() == camera; }
  void FitToTarget() override;
  void DrawTree(DrawList& list, const Camera* camera, Vec2 targetSize) override;
  void Pick(Vec2 screenPoint, const Camera* camera, std::vector<Ref<Node>>& hits) const override;

 private:
  const Canvas* Above() const;
  Vec2 TargetSize() const;

  std::optional<int> _order;
  OptionalRef<Camera> _camera;
  std::optional<float> _match;
  bool _wasOutermost = false;
};

// The nodes whose graphics or colliders take a touch at `screenPoint`, from front to back. Masks
// and groups are honoured.
std::vector<Ref<Node>> NodesAt(Vec2 screenPoint);
// The same into `hits`, in place of what they held, so that a list kept from touch to touch spares
// the heap.
void NodesAt(Vec2 screenPoint, std::vector<Ref<Node>>& hits);

// Between the screen and the space of a node under a canvas.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);
// The box around the node's rectangle.
Rect ScreenRect(const Node& node);

}  // namespace ostrel
