/*
 * Remembers the box colliders that have been enabled and tests rays against them one after
 * another. The overload of RaycastAll that fills a given list does the work, and the other queries
 * wrap it. RaycastAllKept and Raycast share one kept list, so a call to either overwrites what the
 * last one returned as a span.
 */
#include "engine/render/collider.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/scene/register.h"

namespace ostrel {
namespace {

struct Colliders : System {
  std::vector<Ref<BoxCollider>> known;
  // For `RaycastAllKept`, with room for every known collider.
  std::vector<RaycastHit> hits;
};

// The range is tested first, because shifting 32 bits by 32 or more is undefined. Layer 3 passes a
// mask of 8, since 8 >> 3 is 1.
bool IsInMask(int layer, std::uint32_t mask) {
  return layer >= 0 && layer < std::numeric_limits<std::uint32_t>::digits && (mask >> layer & 1);
}

}  // namespace

OSTREL_REGISTER(BoxCollider, _centre, _box, _layer, _touches);

void BoxCollider::SetBox(Vec3 centre, Vec3 size) {
  _centre = centre;
  _box = size;
}

void BoxCollider::OnEnable() {
  Colliders& colliders = GetSystem<Colliders>();
  // Enabling again must not list a collider twice, or a ray would hit it twice. Disabled ones stay
  // listed, and the raycast skips them.
  std::erase_if(colliders.known,
                [this](const Ref<BoxCollider>& other) { return !other || other.Get() == this; });
  colliders.known.emplace_back(this);
  colliders.hits.reserve(colliders.known.capacity());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, RaycastFilter filter) {
  std::vector<RaycastHit> hits;
  RaycastAll(ray, filter, hits);
  return hits;
}

void RaycastAll(const Ray& ray, RaycastFilter filter, std::vector<RaycastHit>& hits) {
  hits.clear();
  for (const Ref<BoxCollider>& collider : GetSystem<Colliders>().known) {
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    if (!IsInMask(collider->Layer(), filter.layerMask)) continue;
    const std::optional<float> distance = Intersect(ray, collider->WorldBox());
    if (distance && *distance <= filter.maxDistance) {
      hits.push_back({collider, ray.At(*distance), *distance});
    }
  }
  // Stable and in place: a stable sort of the library takes a buffer from the heap, and a ray
  // meets only a few boxes.
  for (std::size_t i = 1; i < hits.size(); ++i) {
    // The strict comparison leaves hits at equal distances in the order of the list.
    for (std::size_t j = i; j > 0 && hits[j].distance < hits[j - 1].distance; --j) {
      std::swap(hits[j], hits[j - 1]);
    }
  }
}

std::span<const RaycastHit> RaycastAllKept(const Ray& ray, RaycastFilter filter) {
  std::vector<RaycastHit>& hits = GetSystem<Colliders>().hits;
  RaycastAll(ray, filter, hits);
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, RaycastFilter filter) {
  const std::span<const RaycastHit> hits = RaycastAllKept(ray, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace ostrel
