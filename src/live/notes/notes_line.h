// The band that joins the parts of a long note, or two simultaneous notes, and the curve along it
// that tiny notes and the slide head follow.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/band_renderer.h"

namespace ostrel {

class NotesLine : public BandRenderer {
  OSTREL_COMPONENT(NotesLine, BandRenderer)

 public:
  static constexpr int kCurvePoints = 100;

  // The point at `t` (0 to 1) of a quadratic Bézier curve.
  static Vec3 GetCurve(Vec3 start, Vec3 end, Vec3 control, float t);

  // A band is laid out by these three, in this order, and is shown from the last on.
  void SetStartLine(const Ref<Node>& start, float lineSize, int middleNum);
  void SetMiddlePosition(const Ref<Node>& middle, int index);
  void SetEndLine(const Ref<Node>& end);
  // Room for a band of that many parts and for the curve, made with the pool.
  void Reserve(int mostParts);
  // Does nothing to a line that has only a curve. The curve's points keep their last values.
  void EndLongLine();
  bool IsShowLine() const { return _isShowLine; }

  using BandRenderer::SetColor;
  void SetColor(float alpha);

  // The chart ids of the notes at its ends.
  int StartNum() const { return _startNotesNum; }
  int EndNum() const { return _endNotesNum; }
  void SetStartID(int id) { _startNotesNum = id; }
  void SetEndID(int id) { _endNotesNum = id; }

  // From the next frame on, the curve runs between these nodes, its ends left out.
  void SetCurve(const Ref<Node>& start, const Ref<Node>& end);
  std::span<const Vec3> CurvePositions() const { return _curvePositions; }
  // Where the curve comes nearest to that distance from the judgement line; -1 without a curve.
  int NearestCurveIndex(float z) const;
  // Runs once, when the curve has first been computed.
  void RegisterEnableCallback(std::function<void()> callback);

  void Draw(DrawList& list) override;

 protected:
  void OnDisable() override;

 private:
  void Update() override;
  void RefreshCurve();
  void AddVisiblePart(Vec3 from, Vec3 to);
  void AddPoint(Vec3 point);

  // The start, the middles and the end.
  std::vector<Ref<Node>> _bandNodes;
  bool _isShowLine = false;
  int _startNotesNum = 0;
  int _endNotesNum = 0;

  Ref<Node> _curveStartPosition;
  Ref<Node> _curveEndPosition;
  bool _isCurvePos = false;
  std::vector<Vec3> _curvePositions;
  std::function<void()> _enableTrueCallBack;
};

}  // namespace ostrel
