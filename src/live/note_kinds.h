// What follows from a note's kind: its family, its sound, its hit effect and its picture.
#pragma once

#include <span>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "live/live_enums.h"

namespace ostrel {
class Sprite;
}

namespace ostrel::MusicGameUtil {

constexpr bool IsFlick(NotesType kind) {
  return kind >= NotesType::UpFlick && kind <= NotesType::AllFlick;
}

constexpr bool IsLongFlickType(LongFlickType type) {
  return type >= LongFlickType::UpFlick && type <= LongFlickType::AllFlick;
}

constexpr bool IsLongType(NotesType kind) {
  return kind >= NotesType::LongStart && kind <= NotesType::LongTiny;
}

// A middle, end or tiny note: one that comes on screen with its long's start.
constexpr bool IsLongFollower(NotesType kind) {
  return IsLongType(kind) && kind != NotesType::LongStart;
}

constexpr NotesType TypeConversion(LongFlickType type) {
  return static_cast<NotesType>(type);
}

// Whatever names no direction is a flick in any.
constexpr NotesType NotesTypeConvert(LongFlickType type) {
  return IsLongFlickType(type) ? TypeConversion(type) : NotesType::AllFlick;
}

constexpr int MirrorModeLaneId(int lane) {
  constexpr int kLastLane = 6;
  return lane > kLastLane ? lane - kLastLane : kLastLane - lane;
}

// The direction of a move from `base` to `point` beyond `range`, sideways first; else `Non`.
NotesType FlickPosition(Vec3 point, Vec3 base, float range);
// A flick across a note's direction counts as that direction; only the opposite one fails.
NotesType FlickRangeType(NotesType flick, NotesType kind);

EffectType GetEffectJudgeType(NotesType kind);
NotesSEType GetJudgeSeType(NotesType kind);
void PlaySE(NotesSEType seType, JudgeType judgeType);

// `AllFlick` for every kind without a direction.
Flick3DType FlickArrowOf(NotesType kind);
// The lists are in the order of NotesSpriteType and of Flick3DType. Null where they fall short.
AssetPtr<Sprite> GetNotesSprite(NotesType kind, std::span<const AssetPtr<Sprite>> sprites);
AssetPtr<Sprite> Get3DFlickSprite(NotesType kind, std::span<const AssetPtr<Sprite>> arrows);

}  // namespace ostrel::MusicGameUtil
