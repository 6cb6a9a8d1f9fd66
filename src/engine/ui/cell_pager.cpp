/*
 * Scrolls over numbered slots, one step of offset to a slot, and brings each release or wheel turn
 * to rest on a whole one. In a loop the slots run on without end in both directions, and
 * IndexOfSlot folds them back onto the items. Offsets mean something only together with
 * `_measuredStep`, so whatever changes the step, the item count or the loop must move the offset
 * along with it.
 */
#include "engine/ui/cell_pager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(CellPager, onSnapped, _loop, _cellInterval, _scrollOffset, _step);

namespace {

constexpr float kSnapSeconds = 0.35f;
// A fling carries on as far as it would go in this time.
constexpr float kFlingSeconds = 0.2f;
// Keeps the divisions by the interval finite when it is set to 0 or less.
constexpr float kSmallestInterval = 0.01f;
// Keeps a cell that lies exactly on an end of its travel, whatever the rounding.
constexpr float kSlotSlack = 0.001f;

}  // namespace

void CellPager::SetLoop(bool isLoop) {
  if (_loop == isLoop) return;
  // The index is taken before the switch, since a loop may be rounds away: with 5 items, slot 12
  // becomes item 2, which exists without the loop too.
  const int index = IndexOfSlot(std::lround(Destination() / _measuredStep));
  _loop = isLoop;
  GetNode().MarkLayoutDirty();
  if (ItemCount() > 0) JumpUnchecked(index * _measuredStep);
}

void CellPager::SetCellInterval(float interval) {
  if (std::exchange(_cellInterval, interval) != interval) GetNode().MarkLayoutDirty();
}

float CellPager::Position() const {
  const float position = Scroller::Position();
  if (!_loop || ItemCount() == 0) return position;
  // With 5 items the result runs from -0.5 up to 4.5: 4.4 stays, and 4.7 becomes -0.3.
  return position - ItemCount() * std::floor((position + 0.5f) / ItemCount());
}

void CellPager::ScrollToItem(int index, float seconds, Ease ease) {
  SettleLayout();
  int slot = index;
  if (_loop && ItemCount() > 0) {
    // Picks the round that brings the item nearest. From position 4 of 5 items, item 0 becomes
    // slot 5, one step on instead of four back.
    slot += ItemCount() * std::lround((Scroller::Position() - index) / ItemCount());
  }
  ScrollToSlot(slot, seconds, ease);
}

void CellPager::ScrollToSlot(int slot, float seconds, Ease ease) {
  if (ItemCount() == 0) return;
  if (!_loop) slot = std::clamp(slot, 0, ItemCount() - 1);
  ScrollToOffset(slot * _measuredStep, seconds, ease,
                 [this, slot] { onSnapped.Emit(IndexOfSlot(slot)); });
}

bool CellPager::OnWheel(float notches) {
  if (!IsDraggable() || ItemCount() < 2) return false;
  // A touch pad turns the wheel in small fractions.
  _wheelNotches += notches;
  // The cast drops the fraction, which is kept for the next call: three turns of 0.4 make one step
  // and leave 0.2. Steps that fall due during a drag are dropped.
  const int steps = static_cast<int>(_wheelNotches);
  _wheelNotches -= steps;
  if (steps != 0 && !IsDragging()) {
    // Counting from the destination lets quick notches add up while the view is still moving.
    ScrollToSlot(std::lround(Destination() / _measuredStep) + steps, kSnapSeconds, Ease::OutCubic);
  }
  return true;
}

void CellPager::OnRelease(float velocity) {
  // The carry is in items: a velocity of 1000 with a step of 100 carries 2 items further.
  float carry = velocity * kFlingSeconds / _measuredStep;
  // Whole pages turn one at a time, however hard they are flung.
  if (_measuredStep > ViewLength() / 2) carry = std::clamp(carry, -0.5f, 0.5f);
  ScrollToSlot(std::lround(Scroller::Position() + carry), kSnapSeconds, Ease::OutCubic);
}

float CellPager::Step() const {
  // The 2 are the cells beyond the edges. An interval of 0.2 leaves 3 in view, so a view of 600
  // has a step of 200. The step is at least 1, since offsets are divided by it.
  const float cellsInView = 1 / std::max(_cellInterval, kSmallestInterval) - 2;
  return std::max(_step > 0 ? _step : ViewLength() / std::max(cellsInView, 1.0f), 1.0f);
}

float CellPager::MeasureMaxOffset() {
  // The rounds that a loop has made must not change the item in focus when its length changes.
  const int countBefore = std::exchange(_measuredCount, ItemCount());
  if (_loop && countBefore > 0 && countBefore != ItemCount()) {
    const int slot = std::lround(Destination() / _measuredStep);
    // Folds by the old count: slot 12 of 5 items is item 2, but folded by a new count of 6 it
    // would be item 0. The second modulo brings negative slots into range.
    JumpUnchecked((slot % countBefore + countBefore) % countBefore * _measuredStep);
  }
  if (const float step = Step(); step != _measuredStep) {
    // The old step must still be in `_measuredStep` here to tell which slot the offset stood for.
    JumpUnchecked(std::round(Destination() / _measuredStep) * step);
    _measuredStep = step;
  }
  return (ItemCount() - 1) * _measuredStep;
}

ScrollMovement CellPager::Movement() const {
  return _loop ? ScrollMovement::Unrestricted : Scroller::Movement();
}

CellView::SlotRange CellPager::VisibleSlots() const {
  const float interval = std::max(_cellInterval, kSmallestInterval);
  // PlaceCell's formula solved for the positions 0 and 1. At position 3, with an interval of 0.2
  // and an offset of 0.5, this gives 0.5 and the end 5.5, so slots 1 to 5 are shown.
  const float first = Scroller::Position() - _scrollOffset / interval;
  const int begin = static_cast<int>(std::ceil(first - kSlotSlack));
  const int end = static_cast<int>(std::floor(first + 1 / interval + kSlotSlack)) + 1;
  return _loop ? SlotRange{begin, end} : SlotRange{std::max(begin, 0), std::min(end, ItemCount())};
}

void CellPager::PlaceCell(ScrollCell& cell, int slot) {
  // The slack in VisibleSlots can let in a cell just outside 0 to 1, hence the clamp.
  cell.UpdatePosition(Clamp01(_scrollOffset + (slot - Scroller::Position()) * _cellInterval));
}

}  // namespace ostrel
