// How something scrolls along one axis: following a finger, coasting, springing back and gliding.
#pragma once

#include <functional>
#include <optional>

namespace ostrel {

// What happens at the ends.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };

// Lengths are in UI units. The offset is 0 at the start and grows as the content moves up or left.
class ScrollMotion {
 public:
  // Maps the elapsed share of a glide to the share of the way covered.
  using Curve = std::function<float(float)>;

  struct Range {
    ScrollMovement movement = ScrollMovement::Elastic;
    float maxOffset = 0;
    // An elastic end never gives by more than this.
    float viewLength = 0;
  };

  float Offset() const { return _offset; }
  // Units a second.
  float Velocity() const { return _velocity; }
  bool IsDragging() const { return _pull.has_value(); }
  bool IsGliding() const { return _glide.has_value(); }
  // Where the running glide ends, or else the offset.
  float Destination() const { return _glide ? _glide->to : _offset; }
  bool IsMoving(const Range& range) const;

  // Ends coasting and gliding. A drag goes on from the new offset.
  void JumpTo(float offset);
  void GlideTo(float offset, float seconds, Curve curve);
  void Stop();

  void BeginDrag(const Range& range);
  void DragBy(float distance, const Range& range);
  void EndDrag();

  // Returns true when a glide arrived in this step.
  bool Step(float seconds, const Range& range);

 private:
  struct Glide {
    float from;
    float to;
    float seconds;
    Curve curve;
    float elapsed = 0;
  };

  void MeasureDragSpeed(float seconds);
  bool StepGlide(float seconds);
  void SpringBack(float seconds, float end);
  void Coast(float seconds, const Range& range);

  float _offset = 0;
  float _velocity = 0;
  // Where the finger would have the offset if the ends did not resist.
  std::optional<float> _pull;
  float _draggedSinceStep = 0;
  std::optional<Glide> _glide;
};

// The nearest offset that the range lets the content rest at.
float ClampToRange(float offset, const ScrollMotion::Range& range);

}  // namespace ostrel
