// The shooting star of one card in the intro, its picture and its trail coloured by rarity.
#pragma once

#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class ParticleSystem;

class GachaAnimationStar : public Component {
  OSTREL_COMPONENT(GachaAnimationStar, Component)

 public:
  Task<> Initialize(int rarity, bool isNotifyDownload, CancellationToken ct);
  Task<> Load(bool isNotifyDownload, CancellationToken ct);
  void EnableLineTrail(bool isEnable);
  const Ref<ParticleSystem>& LineRenderer() const { return _lineRenderer; }

  // The trail's material for a rarity: the rarest two looks have their own, the rest share one.
  static std::string TrailMaterialName(int rarity);

 private:
  // The emitter draws its trail itself: `_line` is what starts and stops it, `_lineRenderer` what
  // takes the trail's material, both in one component.
  Ref<ParticleSystem> _line;
  Ref<ParticleSystem> _lineRenderer;
  Ref<Image> _star;
  int _rarity = 0;
};

}  // namespace ostrel
