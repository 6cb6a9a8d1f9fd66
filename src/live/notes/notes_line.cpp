/*
 * Builds two things from scene nodes: a visible band through the parts of a long or a pair, and a
 * row of sampled points that others follow. Update samples the curve anew each frame while it is
 * on, and Draw rebuilds the band from the nodes' present places. The two have separate switches,
 * though ending a shown band also stops its curve.
 */
#include "live/notes/notes_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/register.h"
#include "live/music_game_util.h"

namespace ostrel {
namespace {

// Bands are drawn from the judgement line to where the notes fade into the distance.
constexpr float kNearestZ = 0;
constexpr float kFarthestZ = 90;

}  // namespace

OSTREL_REGISTER(NotesLine);

Vec3 NotesLine::GetCurve(Vec3 start, Vec3 end, Vec3 control, float t) {
  // From 0 to 10 with the control at 10, a t of 0.5 gives 5 and 10, then 7.5.
  t = Clamp01(t);
  return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

void NotesLine::SetStartLine(const Ref<Node>& start, float lineSize, int middleNum) {
  SetWidth(lineSize, lineSize);
  // Three middles make five slots. They stay null until filled, and the start must be set because
  // Draw reads it unchecked.
  _bandNodes.assign(middleNum + 2, nullptr);
  _bandNodes.front() = start;
  _isShowLine = false;
}

void NotesLine::Reserve(int mostParts) {
  _bandNodes.reserve(mostParts);
  ReservePoints(mostParts);
  _curvePositions.reserve(kCurvePoints);
}

void NotesLine::SetMiddlePosition(const Ref<Node>& middle, int index) {
  // Slot 0 is the start's, so middles count from 0 up to one less than the middleNum given to
  // SetStartLine.
  _bandNodes.at(index + 1) = middle;
}

void NotesLine::SetEndLine(const Ref<Node>& end) {
  _bandNodes.back() = end;
  _isShowLine = true;
}

void NotesLine::EndLongLine() {
  if (std::exchange(_isShowLine, false)) _isCurvePos = false;
}

// A note that rests in the pool must not wake with the curve of its last life.
void NotesLine::OnDisable() {
  _isCurvePos = false;
  _enableTrueCallBack = nullptr;
}

void NotesLine::SetColor(float alpha) {
  const Color white = Color{}.WithAlpha(alpha);
  SetGradient(white, white);
}

void NotesLine::SetCurve(const Ref<Node>& start, const Ref<Node>& end) {
  // The points are zeros until the next Update, which is why Notes::MoveSprite ignores an x of 0.
  _curvePositions.assign(kCurvePoints, {});
  _curveStartPosition = start;
  _curveEndPosition = end;
  _isCurvePos = true;
}

int NotesLine::NearestCurveIndex(float z) const {
  if (_curvePositions.empty()) return -1;
  const auto nearest = std::ranges::min_element(
      _curvePositions, {}, [z](const Vec3& point) { return std::abs(point.z - z); });
  return static_cast<int>(nearest - _curvePositions.begin());
}

void NotesLine::RegisterEnableCallback(std::function<void()> callback) {
  _enableTrueCallBack = std::move(callback);
}

void NotesLine::Update() {
  if (!_isCurvePos) return;
  RefreshCurve();
  // The callback is taken out before it runs, so it can register a new one without losing it.
  if (const auto callback = std::exchange(_enableTrueCallBack, nullptr)) callback();
}

void NotesLine::RefreshCurve() {
  const Vec3 start = _curveStartPosition->WorldPosition();
  const Vec3 end = _curveEndPosition->WorldPosition();
  // With the control halfway, the curve is a straight line with evenly spaced points.
  const Vec3 control = (start + end) / 2;
  for (int i = 0; i < kCurvePoints; ++i) {
    // Here t runs from 1/101 to 100/101, which leaves out both ends.
    Vec3 point = GetCurve(start, end, control, static_cast<float>(i + 1) / (kCurvePoints + 1));
    point.x = std::clamp(point.x, MusicGameUtil::_laneLeftMaxPosition,
                         MusicGameUtil::_laneRightMaxPosition);
    _curvePositions[i] = point;
  }
}

// The notes move after every Update, so only now can the band meet them without lagging a frame.
void NotesLine::Draw(DrawList& list) {
  if (!_isShowLine) return;
  // AddVisiblePart takes an empty list as the sign that no part has been drawn yet.
  SetPointCount(0);
  Vec3 from = _bandNodes.front()->WorldPosition();
  for (const Ref<Node>& node : _bandNodes | std::views::drop(1)) {
    // `from` stays put, so the band runs straight past an unset middle.
    if (!node) continue;
    const Vec3 to = node->WorldPosition();
    AddVisiblePart(std::exchange(from, to), to);
  }
  BandRenderer::Draw(list);
}

void NotesLine::AddVisiblePart(Vec3 from, Vec3 to) {
  if (std::max(from.z, to.z) < kNearestZ || std::min(from.z, to.z) > kFarthestZ) return;
  const auto cut = [&](Vec3 point) {
    const float z = std::clamp(point.z, kNearestZ, kFarthestZ);
    // A part from z -10 to 30 is cut at 0, a quarter of the way along. The divisor is not zero
    // here, since a level part out of range was rejected above.
    return z == point.z ? point : Lerp(from, to, (z - from.z) / (to.z - from.z));
  };
  // Later parts share their joint with the one before, so three visible parts make four points.
  if (Points().empty()) AddPoint(cut(from));
  AddPoint(cut(to));
}

void NotesLine::AddPoint(Vec3 point) {
  const int index = static_cast<int>(Points().size());
  SetPointCount(index + 1);
  SetPoint(index, point);
}

}  // namespace ostrel
