// Puts cameras, canvases and worlds in order, to draw them and to find what lies under a finger.
//
// From back to front: the main camera, the cameras of its stack, then the overlay. Within each,
// roots go by their sort order, then by their place in the tree.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace ostrel {

class Camera;
class DrawList;
class DrawRoot;
class Node;

class Compositor : public System {
 public:
  // Each stays known until it is disabled.
  void Add(Camera& camera);
  void Add(DrawRoot& root);
  Ref<Camera> MainCamera() const;

  // Replaces the list's contents with this frame: the cameras' own targets, then the screen, in
  // its place in the window.
  void BuildFrame(DrawList& list);
  // Likewise, with what one camera sees.
  void BuildView(DrawList& list, const Camera& camera, Vec2 size);

  // The roots that the screen shows, from back to front, once for each camera that draws them.
  std::vector<Ref<DrawRoot>> ScreenRoots();

  // The nodes whose graphics or colliders take a touch at `screenPoint`, from front to back.
  std::vector<Ref<Node>> NodesAt(Vec2 screenPoint);
  // The same into `hits`, in place of what they held.
  void NodesAt(Vec2 screenPoint, std::vector<Ref<Node>>& hits);

  void OnFrame(FramePhase phase) override;

 private:
  template <class Call>
  void ForEachScreenCamera(Call call) const;
  void SortRoots();
  void DrawCamera(DrawList& list, const Camera* camera, Vec2 size) const;

  std::vector<Ref<Camera>> _cameras;
  std::vector<Ref<DrawRoot>> _roots;
  std::vector<DrawRoot*> _sorted;
};

}  // namespace ostrel
