/*
 * Places a marker at its share of the way between the two nodes from SetPosition and, once
 * isTapNotes is set, watches the end node to report the marker.
 */
#include "live/notes/tiny_notes.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(TinyNotes, _image);

// The steps stop short of the full distance: 100 in 4 parts gives (100 - 25) / 4 = 18.75 per
// index, so index 4 lies at 75.
float TinyNotes::SplitCalculation(float splitCount, float distance, int index) {
  return (distance - distance / splitCount) / splitCount * static_cast<float>(index);
}

void TinyNotes::SetPosition(const Ref<Node>& start, const Ref<Node>& end, int id) {
  _startPosition = start;
  _endPosition = end;
  _id = id;
  _judgePosition.reset();
  isTapNotes = false;
}

void TinyNotes::ImageActive(bool isActive) {
  _image->SetEnabled(isActive);
}

void TinyNotes::RefreshTinyNotes(int tinyNotesCount, int index) {
  const Vec3 end = _endPosition->LocalPosition();
  const Vec3 way = end - _startPosition->LocalPosition();
  const auto share = [&](float distance) {
    return -SplitCalculation(static_cast<float>(tinyNotesCount), std::abs(distance), index + 1);
  };
  const float y = isTapNotes ? GetNode().LocalPosition().y : share(way.y);
  if (isTapNotes) {
    // Taken once per hold: worked out anew each time, it would sink along with the end and never
    // be reached.
    if (!_judgePosition) _judgePosition = end.y + y;
    Judgement();
  }
  GetNode().SetLocalPosition({share(way.x), y, 0});
}

void TinyNotes::Judgement() {
  if (_isJudgement || _endPosition->LocalPosition().y > *_judgePosition) return;
  if (_judgeCallBack) _judgeCallBack(*this, _id);
  _isJudgement = true;
}

}  // namespace ostrel
