#include "tools/drive/chart_player.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "live/lanes/lane_keyboard.h"
#include "live/music_ingame_base.h"

namespace ostrel::drive {
namespace {

using namespace MusicGameUtil;

constexpr auto kFrame = static_cast<float>(Engine::kFrameSeconds);
constexpr float kTapSeconds = 2 * kFrame;
// The flick that ends a long is taken when the note passes the finger, a little after its time.
constexpr float kLongFlickSeconds = 3 * kFrame;
constexpr std::string_view kTapKeys = "SDF JKL";
constexpr std::string_view kUpKeys = "WERTUIO";
constexpr std::string_view kDownKeys = "XCVBM,.";

int LaneOf(const ScoreData& note) {
  const bool isMirrored = MusicIngameBase::instance->IngameContext()->mirrorModeIndex != 0;
  return isMirrored ? MirrorModeLaneId(note.lineId) : note.lineId;
}

Vec2 FlickOf(NotesType kind) {
  const float length = Screen::Size().y * 0.03f;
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

}  // namespace

ChartPlayer::ChartPlayer(Means means, float lateSeconds)
    : _means(means), _lateSeconds(lateSeconds) {
  std::map<int, std::vector<ScoreData>> longs;
  for (const ScoreData& note : MusicIngameBase::instance->GetScoreData().ScoreDataList) {
    if (note.longId == 0) {
      AddSingle(note);
    } else if (NotesType{note.notesType} != NotesType::LongTiny) {
      longs[note.longId].push_back(note);
    }
  }
  for (const auto& [longId, joints] : longs) AddLong(joints);
  std::ranges::stable_sort(_cues, {}, &Cue::time);
}

void ChartPlayer::AddSingle(const ScoreData& note) {
  const NotesType kind{note.notesType};
  const int lane = LaneOf(note);
  // A flick needs one frame to go down and the next to move.
  const float downTime = IsFlick(kind) ? note.time - kFrame : note.time;
  const float upTime = note.time + kTapSeconds;
  if (_means == Means::Keys) {
    const auto keys = !IsFlick(kind)                 ? kTapKeys
                      : kind == NotesType::DownFlick ? kDownKeys
                                                     : kUpKeys;
    return AddStroke(downTime, upTime, keys[lane]);
  }
  Vec2 point = LaneScreenPoint(lane);
  AddTouch(downTime, note.id, TouchAction::Down, point);
  if (IsFlick(kind)) AddTouch(note.time, note.id, TouchAction::Move, point += FlickOf(kind));
  AddTouch(upTime, note.id, TouchAction::Up, point);
}

void ChartPlayer::AddLong(std::span<const ScoreData> joints) {
  const ScoreData& start = joints.front();
  const ScoreData& end = joints.back();
  const bool endsWithFlick = IsLongFlickType(LongFlickType{end.longFlickType});
  const float upTime = end.time + (endsWithFlick ? kLongFlickSeconds : 0);
  if (_means == Means::Keys) {
    AddStroke(start.time, upTime, kTapKeys[LaneOf(start)]);
    if (endsWithFlick) AddStroke(end.time, upTime, kUpKeys[LaneOf(start)]);
    return;
  }

  Vec2 point = LaneScreenPoint(LaneOf(start));
  AddTouch(start.time, start.id, TouchAction::Down, point);
  for (std::size_t i = 1; i < joints.size(); ++i) {
    constexpr int kMoves = 8;
    const Vec2 from = std::exchange(point, LaneScreenPoint(LaneOf(joints[i])));
    for (int move = 1; move <= kMoves; ++move) {
      const float share = static_cast<float>(move) / kMoves;
      AddTouch(Lerp(joints[i - 1].time, joints[i].time - kFrame, share), start.id,
               TouchAction::Move, Lerp(from, point, share));
    }
  }
  if (endsWithFlick)
    AddTouch(end.time, start.id, TouchAction::Move, point += FlickOf(NotesType::UpFlick));
  AddTouch(upTime, start.id, TouchAction::Up, point);
}

void ChartPlayer::AddTouch(float time, int source, TouchAction action, Vec2 point) {
  // Apart from the fingers of a script's own steps.
  constexpr int kFirstSource = 1000;
  _cues.push_back({time, TouchEvent{kFirstSource + source, action, point}});
}

void ChartPlayer::AddStroke(float downTime, float upTime, char key) {
  _cues.push_back({downTime, KeyEvent{Key{key}, /*isDown=*/true}});
  _cues.push_back({upTime, KeyEvent{Key{key}, /*isDown=*/false}});
}

// A touch is judged by the music time of the frame before it, so that is the one to be nearest.
void ChartPlayer::Act() {
  if (!IsPlaying()) return;
  const float now = _musicCurrentTime + kFrame / 2 - _lateSeconds;
  for (; _next < _cues.size() && _cues[_next].time <= now; ++_next) Input::Push(_cues[_next].event);
}

}  // namespace ostrel::drive
