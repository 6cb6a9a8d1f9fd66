// The top of a piece of 3D scenery. Every camera of the same layer draws the sprites, bands and
// particles below it: by their sort order, then from far to near, then in tree order. Touches reach
// its colliders through those cameras.
#pragma once

#include <vector>

#include "engine/render/draw_root.h"

namespace ostrel {

class World : public DrawRoot {
  OSTREL_COMPONENT(World, DrawRoot)

 public:
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // Among the worlds and canvases of a camera.
  int SortOrder() const override { return _order; }
  void SetSortOrder(int order) { _order = order; }

  bool StandsAlone() const override { return true; }
  bool IsShownBy(const Camera* camera) const override;
  void DrawTree(DrawList& list, const Camera* camera, Vec2 targetSize) override;
  void Pick(Vec2 screenPoint, const Camera* camera, std::vector<Ref<Node>>& hits) const override;

 private:
  struct Item {
    int order;
    float nearness;
    std::size_t index;
    Visual* visual;
    float opacity;
  };

  void Collect(const Node& node, float opacity, Vec3 forward);

  int _layer = 0;
  int _order = 0;
  std::vector<Item> _items;
};

}  // namespace ostrel
