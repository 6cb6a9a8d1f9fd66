// One thing that a thumb does: a tap, a flick, or a hold that may slide.
#pragma once

#include <vector>

namespace ostrel::content {

inline constexpr int kLaneCount = 7;
// The left thumb plays the lanes below this one and the right those above. Either may tap here.
inline constexpr int kMiddleLane = 3;

// The numbers of a chart's `notesType`; those of the flicks also serve as `longFlickType`.
enum class NoteKind {
  kTap,
  kUpFlick,
  kDownFlick,
  kRightFlick,
  kLeftFlick,
  kAnyFlick,
  kLongStart,
  kLongMiddle,
  kLongEnd,
  kLongTiny,
};

enum class Thumb { kLeft, kRight };

struct Waypoint {
  int tick = 0;
  int lane = 0;
};

struct Gesture {
  int Start() const { return path.front().tick; }
  int End() const { return path.back().tick; }
  bool IsHold() const { return path.size() > 1; }

  Thumb thumb = Thumb::kLeft;
  std::vector<Waypoint> path;
  NoteKind flick = NoteKind::kTap;  // How the thumb leaves; kTap for simply lifting it.
  bool opensChance = false;
};

}  // namespace ostrel::content
