/*
 * Maps a note's kind to what the player sees and hears, and a finger's move to a flick direction.
 * The look-ups keep no state: they switch on the kind, and the sprite ones use the resulting enum
 * value as an index into the caller's list. A sound takes two steps, GetJudgeSeType for its family
 * and PlaySE for the cue.
 */
#include "live/note_kinds.h"

#include <array>
#include <string_view>

#include "shell/sound/appli_sound_manager.h"

namespace ostrel::MusicGameUtil {
namespace {

using enum NotesType;

// From Perfect to Bad.
using JudgeCues = std::array<std::string_view, 4>;
constexpr JudgeCues kNormalCues = {"se_ingame_note_normal_perfect", "se_ingame_note_normal_great",
                                   "se_ingame_note_normal_good", "se_ingame_note_normal_bad"};
constexpr JudgeCues kFlickCues = {"se_ingame_note_flick_perfect", "se_ingame_note_flick_great",
                                  "se_ingame_note_flick_good", "se_ingame_note_flick_bad"};

// The judgement's value is the index, Perfect being 0 and Bad 3. Anything past Bad takes the
// Perfect cue instead of reading beyond the array.
std::string_view CueOf(const JudgeCues& cues, JudgeType judgeType) {
  return judgeType <= JudgeType::Bad ? cues[static_cast<int>(judgeType)] : cues.front();
}

NotesSpriteType SpriteTypeOf(NotesType kind) {
  switch (kind) {
    case UpFlick:
      return NotesSpriteType::UpFlick;
    case DownFlick:
      return NotesSpriteType::DownFlick;
    case RightFlick:
      return NotesSpriteType::RightFlick;
    case LeftFlick:
      return NotesSpriteType::LeftFlick;
    case AllFlick:
      return NotesSpriteType::AllFlick;
    case LongMiddle:
      return NotesSpriteType::MiddleSlide;
    case LongTiny:
      return NotesSpriteType::TinyNotes;
    case LongStart:
    case LongEnd:
      return NotesSpriteType::LongNotes;
    default:
      return NotesSpriteType::Tap;
  }
}

// A negative place would turn into a huge index, so the one comparison guards both ends of the
// list.
AssetPtr<Sprite> At(std::span<const AssetPtr<Sprite>> sprites, auto place) {
  const auto index = static_cast<std::size_t>(place);
  return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

// With a range of 0.05, a move of 0.06 to the right and 0.5 up is RightFlick, since x is tested
// first. The comparisons are strict, so a move that only equals the range is `Non`.
NotesType FlickPosition(Vec3 point, Vec3 base, float range) {
  if (point.x > base.x + range) return RightFlick;
  if (point.x < base.x - range) return LeftFlick;
  if (point.y > base.y + range) return UpFlick;
  if (point.y < base.y - range) return DownFlick;
  return Non;
}

// For an UpFlick note, a RightFlick comes back as UpFlick and matches, while a DownFlick comes
// back unchanged and does not. For an AllFlick note the flick is returned as it is.
NotesType FlickRangeType(NotesType flick, NotesType kind) {
  const auto isUpright = [](NotesType type) { return type == UpFlick || type == DownFlick; };
  const auto isSideways = [](NotesType type) { return type == RightFlick || type == LeftFlick; };
  const bool isAcross =
      (isUpright(kind) && isSideways(flick)) || (isSideways(kind) && isUpright(flick));
  return isAcross ? kind : flick;
}

EffectType GetEffectJudgeType(NotesType kind) {
  if (IsLongType(kind)) return EffectType::LongNotes;
  return IsFlick(kind) ? EffectType::FlickNotes : EffectType::NormalNotes;
}

// LongEnd has no case of its own and, being no flick, sounds as Normal.
NotesSEType GetJudgeSeType(NotesType kind) {
  switch (kind) {
    case LongStart:
      return NotesSEType::Long;
    case LongMiddle:
      return NotesSEType::LongMiddle;
    case LongTiny:
      return NotesSEType::Tiny;
    default:
      return IsFlick(kind) ? NotesSEType::Flick : NotesSEType::Normal;
  }
}

// The judgement changes the cue for Normal, Long and Flick only. The sound manager must exist, as
// its instance is used unchecked.
void PlaySE(NotesSEType seType, JudgeType judgeType) {
  AppliSoundManager& sound = *AppliSoundManager::instance;
  switch (seType) {
    case NotesSEType::Normal:
    case NotesSEType::Long:
      return sound.PlayInGameTap(CueOf(kNormalCues, judgeType));
    case NotesSEType::Flick:
      return sound.PlayInGameTap(CueOf(kFlickCues, judgeType));
    case NotesSEType::Tiny:
      return sound.PlayInGameTap("se_ingame_note_middle");
    case NotesSEType::LongMiddle:
      return sound.PlayInGameTap("se_ingame_note_joint");
    case NotesSEType::Chance:
      return sound.PlayInGameOther("se_ingame_note_chance_get", true);
    case NotesSEType::Bonus:
      return sound.PlayInGameOther("se_ingame_note_bonus_get", true);
  }
}

// NoteObject reads `AllFlick` as no single direction and then shows no arrow icon.
Flick3DType FlickArrowOf(NotesType kind) {
  switch (kind) {
    case UpFlick:
      return Flick3DType::UpFlick;
    case DownFlick:
      return Flick3DType::DownFlick;
    case RightFlick:
      return Flick3DType::RightFlick;
    case LeftFlick:
      return Flick3DType::LeftFlick;
    default:
      return Flick3DType::AllFlick;
  }
}

AssetPtr<Sprite> GetNotesSprite(NotesType kind, std::span<const AssetPtr<Sprite>> sprites) {
  return At(sprites, SpriteTypeOf(kind));
}

AssetPtr<Sprite> Get3DFlickSprite(NotesType kind, std::span<const AssetPtr<Sprite>> arrows) {
  return At(arrows, FlickArrowOf(kind));
}

}  // namespace ostrel::MusicGameUtil
