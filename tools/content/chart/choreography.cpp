/*
 * Builds the gestures in stages that all work on one growing list. The tune is thinned and placed
 * in time order, the opener of chance time is marked, and the drums then fill the gaps that are
 * left. Each placement asks the list whether a thumb is free, so an earlier stage takes precedence
 * over a later one. Drums arrive by importance and not by time, hence the sort after them, which
 * the final removal of hurried flicks depends on.
 */
#include "tools/content/chart/choreography.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ostrel::content {
namespace {

// Notes closer than this are a run, which the thumbs share in turn.
constexpr double kRunSeconds = 0.3;
// A flick carries the thumb away, and it needs this long to come back.
constexpr double kFlickRecoverySeconds = 0.32;
// Hold rounds this up to whole beats: one beat for each leg where a beat lasts 0.5 s, two where it
// lasts 0.3 s.
constexpr double kMinSlideLegSeconds = 0.4;
// A floor for the room after a hold, which matters where a style's noteGap is smaller, such as
// 0.105.
constexpr double kMinReleaseSeconds = 0.16;
constexpr int kLeapSemitones = 3;
constexpr int kSideLanes = 3;

Thumb Other(Thumb thumb) {
  return thumb == Thumb::kLeft ? Thumb::kRight : Thumb::kLeft;
}

// `place` runs from 0 at the left to 1 at the right.
int LaneAmong(int lanes, float place) {
  return static_cast<int>(std::lround(place * static_cast<float>(lanes - 1)));
}

// Pitch still rises to the right on either side: place 1 is lane 2 for the left thumb and lane 6
// for the right.
int LaneOnSide(Thumb thumb, float place) {
  return LaneAmong(kSideLanes, place) + (thumb == Thumb::kLeft ? 0 : kMiddleLane + 1);
}

// Equal distances give mirror images: a distance of 1 is lane 2 or 4, and one of 3 is lane 0 or 6.
int LaneFromMiddle(Thumb thumb, int distance) {
  return kMiddleLane + (thumb == Thumb::kLeft ? -distance : distance);
}

int DistanceFromMiddle(int lane) {
  return std::abs(lane - kMiddleLane);
}

class Choreographer {
 public:
  Choreographer(const Cues& cues, const ChartStyle& style) : _cues(cues), _style(style) {}

  std::vector<Gesture> Arrange() {
    const std::vector<TuneCue> tune = ThinnedTune();
    for (std::size_t i = 0; i < tune.size(); ++i) {
      PlayTune(tune[i], i + 1 < tune.size() ? tune[i + 1].tick : kNever);
    }
    // Comes before the drums, because a drum stroke that pairs with the opener copies its flick,
    // which has to be a tap by then.
    MarkChance();
    for (const DrumCue& cue : _cues.drums) PlayDrum(cue);
    std::ranges::stable_sort(_gestures, {}, &Gesture::Start);
    DropHurriedFlicks();
    // A member is not moved on return by itself; without the move the list would be copied. It
    // leaves the object spent, so Arrange is for one call.
    return std::move(_gestures);
  }

 private:
  // Half of the largest int, so that differences from real ticks cannot overflow.
  static constexpr int kNever = std::numeric_limits<int>::max() / 2;

  double Apart(int tick, int other) const { return _cues.Seconds(std::abs(tick - other)); }

  // Long notes and strong beats are the ones that a listener would tap along to.
  int Weight(const TuneCue& cue) const {
    // In bars of four beats, a half-beat note that opens a bar weighs 6 + 12 + 12 = 30 and beats a
    // two-beat note off the beat, which weighs 24.
    int weight = std::min(cue.ticks, 3 * kTicksPerBeat);
    if (cue.tick % kTicksPerBeat == 0) weight += kTicksPerBeat;
    if (cue.tick % _cues.ticksPerBar == 0) weight += kTicksPerBeat;
    return weight;
  }

  std::vector<TuneCue> ThinnedTune() const {
    std::vector<TuneCue> candidates = _cues.tune;
    // The heaviest cues choose first, and a lighter one stays only if it keeps its distance from
    // all of them. The sort is stable, so of equal weights the earlier cue wins.
    std::ranges::stable_sort(candidates, std::greater(),
                             [this](const TuneCue& cue) { return Weight(cue); });
    std::vector<TuneCue> kept;
    for (const TuneCue& cue : candidates) {
      if (cue.tick % _style.gridTicks != 0 && cue.ticks < 2 * kTicksPerBeat) continue;
      const bool isCrowded = std::ranges::any_of(
          kept, [&](const TuneCue& other) { return Apart(cue.tick, other.tick) < _style.noteGap; });
      if (!isCrowded) kept.push_back(cue);
    }
    // PlayTune needs time order again, for the next tick and for the previous gesture.
    std::ranges::sort(kept, {}, &TuneCue::tick);
    return kept;
  }

  // The seconds between `tick` and the nearest thing that the thumb does; 0 during its hold.
  double RestOf(Thumb thumb, int tick) const {
    // A thumb that has done nothing yet keeps this value and counts as free.
    int ticks = kNever;
    for (const Gesture& gesture : _gestures) {
      if (gesture.thumb != thumb) continue;
      // For a hold from tick 48 to 72 this is 12 at tick 36, 0 at tick 60 and 12 at tick 84.
      ticks = std::min(ticks, std::max({0, gesture.Start() - tick, tick - gesture.End()}));
    }
    return _cues.Seconds(ticks);
  }

  bool IsFree(Thumb thumb, int tick) const { return RestOf(thumb, tick) >= _style.thumbGap; }

  void PlayTune(const TuneCue& cue, int nextTick) {
    // No drum has been played yet, so the last gesture is also the latest in time. The pointer
    // must not be used after the push_back below, which may move the list.
    const Gesture* previous = _gestures.empty() ? nullptr : &_gestures.back();
    const bool followsClosely = previous && Apart(cue.tick, previous->End()) < kRunSeconds;
    const float place = cue.isMirrored ? 1 - cue.height : cue.height;
    int lane = LaneAmong(kLaneCount, place);

    Thumb thumb = lane < kMiddleLane ? Thumb::kLeft : Thumb::kRight;
    // The middle lane belongs to neither thumb, so there the thumbs alternate as they do in a run.
    if (previous && (followsClosely || lane == kMiddleLane)) thumb = Other(previous->thumb);
    const Thumb wanted = thumb;
    // Tries the other thumb before giving the note up; with both busy the cue is dropped.
    if (!IsFree(thumb, cue.tick)) thumb = Other(thumb);
    if (!IsFree(thumb, cue.tick)) return;

    const std::optional<int> holdEnd = HoldEnd(cue, nextTick);
    const bool isInRun = followsClosely || Apart(cue.tick, nextTick) < kRunSeconds;
    // These notes are squeezed into the thumb's own three lanes, so that the hands never cross. In
    // a run, height 0.9 becomes lane 2 for the left thumb, where a lone note would be in lane 5.
    if (isInRun || holdEnd || thumb != wanted) lane = LaneOnSide(thumb, place);

    Gesture gesture{.thumb = thumb, .path = {{cue.tick, lane}}};
    if (holdEnd) {
      Hold(gesture, *holdEnd);
    } else if (cue.isBeforeRest ||
               (_style.flicksOnLeaps && !isInRun && std::abs(cue.interval) > kLeapSemitones)) {
      gesture.flick = FlickFor(cue, thumb);
    }
    _gestures.push_back(std::move(gesture));
  }

  // A hold ends on a beat where it can, and leaves room for the next note.
  std::optional<int> HoldEnd(const TuneCue& cue, int nextTick) const {
    // The cue at the chance tick never becomes a hold, since MarkChance passes over holds.
    if (_cues.Seconds(cue.ticks) < _style.minHold || cue.tick == _cues.chanceTick) return {};
    const double room = std::max(_style.noteGap, kMinReleaseSeconds);
    // Rounds down to a beat, then steps back beat by beat until there is room. A cue at tick 96 of
    // 40 ticks first ends at 132. With the next cue at 136, beats of 0.5 s and a gap of 0.32 s, it
    // ends at 120.
    int end = std::min(cue.tick + cue.ticks, _cues.lastTick) / kTicksPerBeat * kTicksPerBeat;
    while (end > nextTick || Apart(end, nextTick) < room) end -= kTicksPerBeat;
    // Less than a beat is left, so the cue is played as a short note instead.
    if (end - cue.tick < kTicksPerBeat) return {};
    return end;
  }

  // Short holds are straight, unless they close a phrase. The rest sweep across the thumb's own
  // side, turning on the beat.
  void Hold(Gesture& gesture, int end) const {
    // Copies the first waypoint, because adding to the path may move it.
    const auto [start, startLane] = gesture.path.front();
    const int beats = (end - start) / kTicksPerBeat;
    const int beatsPerLeg =
        static_cast<int>(std::ceil(kMinSlideLegSeconds / _cues.Seconds(kTicksPerBeat)));
    const int legs = std::min(_style.maxSlideLegs, beats / beatsPerLeg);
    const bool isShort = end - start < _cues.ticksPerBar;
    // Bars count from 0, so bars 3, 7 and 11 close a group of four. A short hold may slide there
    // but is straight in bar 6.
    if (legs == 0 || (isShort && start / _cues.ticksPerBar % 4 != 3)) {
      gesture.path.push_back({end, startLane});
      if (_style.holdsEndInFlicks && beats > 1) gesture.flick = NoteKind::kUpFlick;
      return;
    }
    for (int leg = 1; leg <= legs; ++leg) {
      // Swings between the lane beside the middle and the outermost one. From lane 1 the left
      // thumb goes to 2, then 0, then 2.
      const int distance = DistanceFromMiddle(gesture.path.back().lane) == 1 ? kSideLanes : 1;
      // Whole-number division keeps each turn on a beat, and the last leg lands exactly on `end`.
      // Five beats from 48 to 108 in two legs turn at 84.
      gesture.path.push_back({end - beats * (legs - leg) / legs * kTicksPerBeat,
                              LaneFromMiddle(gesture.thumb, distance)});
    }
  }

  // With the tune where it leaps, and otherwise outward.
  NoteKind FlickFor(const TuneCue& cue, Thumb thumb) const {
    if (!_style.flicksHaveDirections) return NoteKind::kAnyFlick;
    if (cue.interval >= kLeapSemitones) return NoteKind::kUpFlick;
    if (cue.interval < -kLeapSemitones) return NoteKind::kDownFlick;
    return thumb == Thumb::kLeft ? NoteKind::kLeftFlick : NoteKind::kRightFlick;
  }

  void MarkChance() {
    // Takes the earliest match, as the list still holds only the tune in time order.
    const auto opener = std::ranges::find_if(_gestures, [this](const Gesture& gesture) {
      return gesture.Start() >= _cues.chanceTick && !gesture.IsHold();
    });
    if (opener == _gestures.end()) return;
    opener->opensChance = true;
    opener->flick = NoteKind::kTap;
  }

  // The comparisons rely on the order of Pairs. With kDownbeats, a kick that opens a bar may pair,
  // but a snare on the next beat may not.
  bool MayPair(const DrumCue& cue) const {
    if (cue.drum == Drum::kCymbal) return _style.pairs >= Pairs::kCymbals;
    if (cue.tick % _cues.ticksPerBar == 0) return _style.pairs >= Pairs::kDownbeats;
    return _style.pairs == Pairs::kAll;
  }

  bool MayStandAlone(const DrumCue& cue) const {
    if (cue.tick % _style.gridTicks != 0) return false;
    return std::ranges::none_of(_gestures, [&](const Gesture& gesture) {
      const bool isUnderHold = gesture.Start() < cue.tick && cue.tick <= gesture.End();
      if (isUnderHold && !_style.drumsUnderHolds) return true;
      // A stroke on the very tick where a hold ends is exempt from the gap to that end, as it
      // falls together with the release.
      return Apart(cue.tick, gesture.Start()) < _style.drumGap ||
             (cue.tick != gesture.End() && Apart(cue.tick, gesture.End()) < _style.drumGap);
    });
  }

  void PlayDrum(const DrumCue& cue) {
    const Thumb thumb = RestOf(Thumb::kLeft, cue.tick) > RestOf(Thumb::kRight, cue.tick)
                            ? Thumb::kLeft
                            : Thumb::kRight;
    if (!IsFree(thumb, cue.tick)) return;

    // The deeper the drum, the nearer the middle.
    int distance = kSideLanes - static_cast<int>(cue.drum);
    NoteKind flick = NoteKind::kTap;
    // The partner may be a tune note or a drum placed earlier. It belongs to the other thumb,
    // because its own has no rest at this tick and would have failed IsFree.
    const auto partner = std::ranges::find(_gestures, cue.tick, &Gesture::Start);
    if (partner != _gestures.end()) {
      if (!MayPair(cue)) return;
      // Mirror images are the easiest pairs to read.
      if (partner->path.front().lane == kMiddleLane) {
        // The middle lane has no mirror image, so the partner moves one lane to its own side.
        partner->path.front().lane = LaneFromMiddle(partner->thumb, 1);
      }
      distance = DistanceFromMiddle(partner->path.front().lane);
      // A hold's flick comes at its end, so it is not copied to a stroke at its start.
      if (!partner->IsHold()) flick = Mirrored(partner->flick);
    } else if (!MayStandAlone(cue)) {
      return;
    }
    _gestures.push_back(
        {.thumb = thumb, .path = {{cue.tick, LaneFromMiddle(thumb, distance)}}, .flick = flick});
  }

  static NoteKind Mirrored(NoteKind flick) {
    if (flick == NoteKind::kLeftFlick) return NoteKind::kRightFlick;
    return flick == NoteKind::kRightFlick ? NoteKind::kLeftFlick : flick;
  }

  void DropHurriedFlicks() {
    for (auto gesture = _gestures.begin(); gesture != _gestures.end(); ++gesture) {
      // The list is sorted by start, so the first later gesture of the same thumb is the one that
      // it must come back for.
      const auto next =
          std::ranges::find(gesture + 1, _gestures.end(), gesture->thumb, &Gesture::thumb);
      if (next != _gestures.end() && Apart(gesture->End(), next->Start()) < kFlickRecoverySeconds) {
        gesture->flick = NoteKind::kTap;
      }
    }
  }

  const Cues& _cues;
  const ChartStyle& _style;
  std::vector<Gesture> _gestures;
};

}  // namespace

std::vector<Gesture> Choreograph(const Cues& cues, const ChartStyle& style) {
  return Choreographer(cues, style).Arrange();
}

}  // namespace ostrel::content
