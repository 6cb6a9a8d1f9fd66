/*
 * Turns the whole chart into a list of timed input events up front, then sends them as the music
 * reaches them. The constructor reads the running live, makes cues for single notes and longs, and
 * sorts them by time; Act moves `_next` through that list and does not go back. Touch cues hold
 * lanes instead of screen points, which are worked out when a cue is sent. With keys, the same
 * notes become strokes and need no place.
 */
#include "tools/drive/chart_player.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "live/lanes/lane_keyboard.h"
#include "live/music_ingame_base.h"
#include "tools/drive/script.h"

namespace ostrel::drive {
namespace {

using namespace MusicGameUtil;

constexpr auto kFrame = static_cast<float>(Engine::kFrameSeconds);
constexpr float kTapSeconds = 2 * kFrame;
// The flick that ends a long is taken when the note passes the finger, a little after its time.
constexpr float kLongFlickSeconds = 3 * kFrame;
// In each of these rows the lane is the index, from 0 to 6. The space bar is the tap key of lane
// 3.
constexpr std::string_view kTapKeys = "SDF JKL";
constexpr std::string_view kUpKeys = "WERTUIO";
constexpr std::string_view kDownKeys = "XCVBM,.";

int LaneOf(const ScoreData& note) {
  const bool isMirrored = MusicIngameBase::instance->IngameContext()->mirrorModeIndex != 0;
  return isMirrored ? MirrorModeLaneId(note.lineId) : note.lineId;
}

// In heights of the screen.
Vec2 FlickOf(NotesType kind) {
  constexpr float length = 0.03f;
  switch (kind) {
    case NotesType::DownFlick:
      return {0, -length};
    case NotesType::RightFlick:
      return {length, 0};
    case NotesType::LeftFlick:
      return {-length, 0};
    default:
      return {0, length};
  }
}

// A real screen has no place outside it, so a note there is one that no player could play.
Vec2 PointOf(int fromLane, int toLane, float share, Vec2 flick) {
  const Vec2 size = Screen::Size();
  const Vec2 point =
      Lerp(LaneScreenPoint(fromLane), LaneScreenPoint(toLane), share) + flick * size.y;
  if (!Screen::Contains(point)) {
    // The message counts lanes from 1 and y from the top, while the point counts y from the
    // bottom.
    throw StepError(fmt::format("lane {} lies outside the screen of {}x{}, at {:.0f},{:.0f}",
                                toLane + 1, size.x, size.y, point.x, size.y - point.y));
  }
  return point;
}

}  // namespace

ChartPlayer::ChartPlayer(Means means, float lateSeconds)
    : _means(means), _lateSeconds(lateSeconds) {
  // A long arrives as separate notes with one id, so its joints are gathered first, in chart
  // order. Groups exist only once they hold a note, which AddLong relies on for its first and last
  // joint.
  std::map<int, std::vector<ScoreData>> longs;
  for (const ScoreData& note : MusicIngameBase::instance->GetScoreData().ScoreDataList) {
    if (note.longId == 0) {
      AddSingle(note);
    } else if (NotesType{note.notesType} != NotesType::LongTiny) {
      longs[note.longId].push_back(note);
    }
  }
  for (const auto& [longId, joints] : longs) AddLong(joints);
  // Stable, so cues of equal time keep the order they were added in, such as a finger's press
  // before its move.
  std::ranges::stable_sort(_cues, {}, &Cue::time);
}

void ChartPlayer::AddSingle(const ScoreData& note) {
  const NotesType kind{note.notesType};
  const int lane = LaneOf(note);
  // A flick needs one frame to go down and the next to move.
  const float downTime = IsFlick(kind) ? note.time - kFrame : note.time;
  const float upTime = note.time + kTapSeconds;
  if (_means == Means::Keys) {
    // Only the downward flick has its own row; flicks to either side use the upper one.
    const auto keys = !IsFlick(kind)                 ? kTapKeys
                      : kind == NotesType::DownFlick ? kDownKeys
                                                     : kUpKeys;
    return AddStroke(downTime, upTime, keys[lane]);
  }
  Place place{.fromLane = lane, .toLane = lane};
  AddTouch(downTime, note.id, TouchAction::Down, place);
  if (IsFlick(kind)) {
    place.flick = FlickOf(kind);
    AddTouch(note.time, note.id, TouchAction::Move, place);
  }
  // The place still holds the flick, so the finger lifts where the flick took it and does not jump
  // back.
  AddTouch(upTime, note.id, TouchAction::Up, place);
}

void ChartPlayer::AddLong(std::span<const ScoreData> joints) {
  const ScoreData& start = joints.front();
  const ScoreData& end = joints.back();
  const bool endsWithFlick = IsLongFlickType(LongFlickType{end.longFlickType});
  const float upTime = end.time + (endsWithFlick ? kLongFlickSeconds : 0);
  if (_means == Means::Keys) {
    // One key is held for the whole long, even if its joints change lanes. The closing flick is a
    // second key in the starting lane, pressed while the first is still down.
    AddStroke(start.time, upTime, kTapKeys[LaneOf(start)]);
    if (endsWithFlick) AddStroke(end.time, upTime, kUpKeys[LaneOf(start)]);
    return;
  }

  int lane = LaneOf(start);
  AddTouch(start.time, start.id, TouchAction::Down, {.fromLane = lane, .toLane = lane});
  for (std::size_t i = 1; i < joints.size(); ++i) {
    constexpr int kMoves = 8;
    // The lane now becomes that of this joint, and the old one is where the stretch starts.
    const int from = std::exchange(lane, LaneOf(joints[i]));
    for (int move = 1; move <= kMoves; ++move) {
      const float share = static_cast<float>(move) / kMoves;
      // The eighth move comes one frame before the joint's time, so the finger is already in the
      // new lane when the joint is due. All moves use the first note's id, which keeps them on one
      // finger.
      AddTouch(Lerp(joints[i - 1].time, joints[i].time - kFrame, share), start.id,
               TouchAction::Move, {.fromLane = from, .toLane = lane, .share = share});
    }
  }
  Place last{.fromLane = lane, .toLane = lane};
  if (endsWithFlick) {
    last.flick = FlickOf(NotesType::UpFlick);
    AddTouch(end.time, start.id, TouchAction::Move, last);
  }
  AddTouch(upTime, start.id, TouchAction::Up, last);
}

void ChartPlayer::AddTouch(float time, int source, TouchAction action, Place place) {
  // Apart from the fingers of a script's own steps.
  constexpr int kFirstSource = 1000;
  // The position is left unset here; Act fills it in just before sending.
  _cues.push_back({time, TouchEvent{kFirstSource + source, action}, place});
}

void ChartPlayer::AddStroke(float downTime, float upTime, char key) {
  _cues.push_back({downTime, KeyEvent{Key{key}, /*isDown=*/true}});
  _cues.push_back({upTime, KeyEvent{Key{key}, /*isDown=*/false}});
}

// A touch is judged by the music time of the frame before it, so that is the one to be nearest.
void ChartPlayer::Act() {
  if (!IsPlaying()) return;
  // Half a frame ahead picks the frame nearest to the cue and not the first one after it. With
  // 0.05 seconds of lateness, a cue at 10 goes out once the music has reached 10.05 less half a
  // frame.
  const float now = _musicCurrentTime + kFrame / 2 - _lateSeconds;
  // After a slow frame several cues can be due at once; they are sent in order and none is
  // skipped.
  for (; _next < _cues.size() && _cues[_next].time <= now; ++_next) {
    Cue& cue = _cues[_next];
    if (const auto& place = cue.place) {
      // Only AddTouch gives a cue a place, so the event here is a TouchEvent.
      std::get<TouchEvent>(cue.event).position =
          PointOf(place->fromLane, place->toLane, place->share, place->flick);
    }
    Input::Push(cue.event);
  }
}

}  // namespace ostrel::drive
