/*
 * Ties a handle to a scroller both ways. Follow sizes and places the handle when the view or the
 * layout changes; OnDrag sets the scroller's position, and the handle moves when that change comes
 * back through onViewChanged.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_cell.h"

namespace ostrel {

OSTREL_REGISTER(Scrollbar, _scroller, _handle);

namespace {

constexpr float kShortestHandle = 40;

}  // namespace

void Scrollbar::Awake() {
  if (!_scroller) _scroller = GetNode().GetComponentInParent<Scroller>();
  if (_scroller) _scroller->onViewChanged.Subscribe(this, &Scrollbar::Follow);
}

void Scrollbar::Follow() {
  if (!_scroller) return;
  const auto [movement, maxOffset, viewLength] = _scroller->MotionRange();
  SetActive(maxOffset > 0);
  if (maxOffset <= 0) return;

  const int axis = _scroller->Axis();
  const float track = GetNode().Size()[axis];
  Vec2 size = _handle->SizeDelta();
  // On a track of 400, a view of 300 with 900 more to scroll gives 400 * 300 / 1200 = 100.
  size[axis] =
      std::min(track, std::max(kShortestHandle, track * viewLength / (viewLength + maxOffset)));
  AnchorToStart(*_handle, axis);
  _handle->SetSizeDelta(size);
  PlaceFromStart(*_handle, axis, (track - size[axis]) * Clamp01(_scroller->Offset() / maxOffset));
}

bool Scrollbar::TakesDrag(Vec2 direction) const {
  return _scroller && _scroller->IsEnabled() && _scroller->TakesDrag(direction);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const int axis = _scroller->Axis();
  const float handle = _handle->Size()[axis];
  const float travel = GetNode().Size()[axis] - handle;
  if (travel <= 0) return;
  const Vec2 point = ScreenToLocal(GetNode(), event.position) - GetNode().LocalRect().At({0, 1});
  // Centres the handle on the pointer: with a handle of 100 and a travel of 300, a pointer at 200
  // gives 150 / 300 = 0.5.
  _scroller->SetNormalizedPosition(((axis == 0 ? point.x : -point.y) - handle / 2) / travel);
}

}  // namespace ostrel
