// A box that rays and touches can hit. With one side or scale of zero it is a flat quad.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/scene/component.h"

namespace ostrel {

class BoxCollider : public Component {
  OSTREL_COMPONENT(BoxCollider, Component)

 public:
  void SetBox(Vec3 centre, Vec3 size);
  Box WorldBox() const { return Box::Placed(GetNode().WorldMatrix(), _centre, _box); }
  // From 0 to 31, for `RaycastFilter::layerMask`.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // Whether its node gets pointer events, when it lies in a world.
  bool TakesTouches() const { return _touches; }

 protected:
  void OnEnable() override;

 private:
  Vec3 _centre;
  Vec3 _box{1, 1, 1};
  int _layer = 0;
  bool _touches = true;
};

struct RaycastHit {
  Ref<BoxCollider> collider;
  Vec3 point;
  float distance = 0;
};

struct RaycastFilter {
  std::uint32_t layerMask = ~0u;
  float maxDistance = std::numeric_limits<float>::infinity();
};

// The enabled colliders that the ray meets, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, RaycastFilter filter = {});
// The same into `hits`, in place of what they held, so that a list kept from call to call spares
// the heap: a touch asks on every frame that it moves.
void RaycastAll(const Ray& ray, RaycastFilter filter, std::vector<RaycastHit>& hits);
// The same into a list that the colliders keep, with room for all of them from when they were
// enabled, so that not even a live's first touch takes from the heap. Valid until the next call.
std::span<const RaycastHit> RaycastAllKept(const Ray& ray, RaycastFilter filter = {});
std::optional<RaycastHit> Raycast(const Ray& ray, RaycastFilter filter = {});

}  // namespace ostrel
