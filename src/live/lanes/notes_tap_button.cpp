#include "live/lanes/notes_tap_button.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/register.h"
#include "live/music_ingame_base.h"

namespace ostrel {

OSTREL_REGISTER(NotesTapButton, _animator, _tapCollider);

void NotesTapButton::Initialize(int lane, bool isActive, int laneSplitIndex) {
  _index = lane;
  _laneSplitIndex = laneSplitIndex;
  _tapCollider->SetEnabled(isActive);
}

void NotesTapButton::EndSlide(int longId) {
  if (_slideFlickData.longId == longId) _slideFlickData.isSlideTap = false;
}

// The screen laid flat, at the scale of the judgement line. On every screen a finger on the line
// then has the x of its lane and a y of 0, and no perspective turns an upward flick sideways.
Vec3 NotesTapButton::WorldPoint(Vec2 screenPoint) const {
  const Vec2 origin = _3dCamera->WorldToScreen({}).Xy();
  const float pixelsPerUnit = _3dCamera->WorldToScreen({1, 0, 0}).x - origin.x;
  return Vec3::From((screenPoint - origin) / pixelsPerUnit);
}

void NotesTapButton::OnPointerDown(const PointerEvent& event) {
  MusicIngameBase& live = *MusicIngameBase::instance;
  // Also during the count-down, when fingers return to their long notes.
  live.ClaimLane(event.fingerId, _index);
  _baseTapPosition[event.fingerId] = WorldPoint(event.position);
  if (!MusicGameUtil::IsPlaying()) return;
  _animator->SetTrigger("tap");
  live.OnTap(_index, _laneSplitIndex);
  _isTap = true;
}

void NotesTapButton::Update() {
  if (!MusicGameUtil::IsPlaying()) return;
  for (const Touch& touch : Input::Touches()) {
    if (MusicIngameBase::instance->LaneOfFinger(touch.fingerId) == _index) FollowFinger(touch);
  }
}

void NotesTapButton::FollowFinger(const Touch& touch) {
  MusicIngameBase& live = *MusicIngameBase::instance;
  const Vec3 point = WorldPoint(touch.position);
  if (_slideFlickData.isSlideTap) {
    live.SetSlidePosition(_index, point);
    live.OnSlide(point, _index, _slideFlickData.longId);
  }
  if (!_isTap) return;
  const MusicGameUtil::NotesType direction = MusicGameUtil::FlickPosition(
      point, _baseTapPosition[touch.fingerId], MusicGameUtil::FLICK_RANGE);
  if (direction == MusicGameUtil::NotesType::Non) return;
  _isTap = false;
  live.OnFlick(_index, _laneSplitIndex, direction);
}

void NotesTapButton::OnPointerUp(const PointerEvent& event) {
  MusicIngameBase& live = *MusicIngameBase::instance;
  // A finger lifted in a pause drops no long note, but it must not keep its lane from the next one.
  if (MusicGameUtil::IsPlaying()) {
    live.OnLongEffectCheck(_index);
    LongTapEnded(WorldPoint(event.position));
  }
  _isTap = false;
  live.EndLaneTouch(_index);
  live.FreeFinger(event.fingerId);
}

void NotesTapButton::LongTapEnded(Vec3 position) {
  MusicIngameBase::instance->OnUpLongNotes(_index, position);
}

}  // namespace ostrel
