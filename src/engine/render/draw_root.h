// The top of a subtree that a camera draws as one: a canvas or a world.
#pragma once

#include <vector>

#include "engine/render/visual.h"

namespace ostrel {

class Camera;

// Disabling it hides the subtree, and leaves its other components running.
class DrawRoot : public Visual {
  OSTREL_COMPONENT(DrawRoot, Visual)

 public:
  float SubtreeOpacity() const final { return IsEnabled() ? 1 : 0; }

  // Null stands for the overlay, which comes after every camera.
  virtual bool IsShownBy(const Camera* camera) const = 0;
  // Once a frame, before layout.
  virtual void FitToTarget() {}
  // `targetSize` is in pixels. The list has the opacity of the root's ancestors.
  virtual void DrawTree(DrawList& list, const Camera* camera, Vec2 targetSize) = 0;
  // Appends the nodes that take a touch at `screenPoint`, from back to front.
  virtual void Pick(Vec2 screenPoint, const Camera* camera, std::vector<Ref<Node>>& hits) const = 0;

 protected:
  void OnEnable() override;
};

}  // namespace ostrel
