// The touch area of half a lane. It turns a finger into the live's taps, flicks, slides and
// releases.
#pragma once

#include <array>

#include "engine/input/pointer.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class BoxCollider;
class Camera;

class NotesTapButton : public Component, public PointerHandler {
  OSTREL_COMPONENT(NotesTapButton, Component)

 public:
  void Initialize(int lane, bool isActive, int laneSplitIndex);
  void SetCamera3D(const Ref<Camera>& camera) { _3dCamera = camera; }
  // The lane that it serves.
  int Index() const { return _index; }

  // From now on the lane's finger is reported as sliding along that long.
  void StartSlide(int longId) { _slideFlickData = {true, longId}; }
  // Leaves a later long's slide alone.
  void EndSlide(int longId);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  struct SlideFlickData {
    bool isSlideTap = false;
    int longId = 0;
  };

  void Update() override;
  void FollowFinger(const Touch& touch);
  void LongTapEnded(Vec3 position);
  Vec3 WorldPoint(Vec2 screenPoint) const;

  Ref<Animator> _animator;
  Ref<BoxCollider> _tapCollider;

  Ref<Camera> _3dCamera;
  int _index = 0;
  int _laneSplitIndex = 0;
  // A finger has gone down, and has neither flicked nor lifted.
  bool _isTap = false;
  SlideFlickData _slideFlickData;
  // Where each finger went down.
  std::array<Vec3, kMaxFingers> _baseTapPosition{};
};

}  // namespace ostrel
