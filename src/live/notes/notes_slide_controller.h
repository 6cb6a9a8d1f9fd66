// A note's picture, with the sparks of a held note. It leaves its note to serve as a slide's head.
#pragma once

#include "engine/core/asset.h"
#include "engine/render/visual.h"

namespace ostrel {

class ParticleSystem;
class Sprite;
class SpriteRenderer;

class NotesSlideController : public Visual {
  OSTREL_COMPONENT(NotesSlideController, Visual)

 public:
  void IsShow(bool isOn);
  bool IsActive() const { return _isActive; }

  void LongStart();
  void LongEnd();
  bool IsLongEffect() const { return _isLongEffect; }

  void SetSize(Vec3 size) { GetNode().SetLocalScale(size); }
  // Degrees about x, added to the lean that the template gives it.
  void SetRotate(float degrees) { GetNode().SetLocalRotation({_lean + degrees, 0, 0}); }
  void SetSprite(AssetPtr<Sprite> sprite);

  // The lane from which it set out as a slide's head.
  int LaneIndex() const { return _laneIndex; }
  void SetIndex(int laneIndex) { _laneIndex = laneIndex; }

  // Notes fade in at the far end of the lanes, which also hides those that wait beyond it.
  float SubtreeOpacity() const override;

 private:
  Ref<ParticleSystem> _longLoop;
  Ref<SpriteRenderer> _notesSprite;
  float _lean = 0;

  bool _isActive = true;
  bool _isLongEffect = false;
  int _laneIndex = 0;
};

}  // namespace ostrel
