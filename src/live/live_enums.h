// The vocabulary of a live. Charts, master tables and asset names rely on these numbers.
#pragma once

namespace ostrel::MusicGameUtil {

enum class IngameStatus {
  Play,  // Only now do notes spawn and touches count.
  End,
  Pause,
  Count,  // Counting down to the end of a pause.
  Wait,   // From the page's creation to the start of the song.
  IOS_Pause,
};

// `Max` is no judgement at all; `Auto` is what the display shows in auto play.
enum class JudgeType { Perfect, Great, Good, Bad, Miss, Max, Auto = Max };

enum class NotesType {
  Tap,
  UpFlick,
  DownFlick,
  RightFlick,
  LeftFlick,
  AllFlick,
  LongStart,
  LongMiddle,  // A joint at which a slide bends.
  LongEnd,
  LongTiny,  // A passing point on a slide.
  Non,
};

// How a long note ends. The flicks have the numbers of their NotesType.
enum class LongFlickType { Non, UpFlick, DownFlick, RightFlick, LeftFlick, AllFlick, Release = 8 };

enum class ScoreRank { C = 1, B, A, S, SS, Non };
enum class ChallengeType { Combo = 1, Score, Clear };
enum class Difficulty { Easy = 1, Normal, Hard, EX, Other };
enum class BonusNotesType { Gold, Silver, Bronze, Non };
enum class NotesSEType { Normal, Flick, Chance, Bonus, Long, Tiny, LongMiddle };
enum class EffectType { NormalNotes = 1, FlickNotes, ChanceNotes, LongNotes, Max = LongNotes };

enum class eComboVoiceType {
  Combo100 = 100,
  Combo300 = 300,
  Combo500 = 500,
  Combo700 = 700,
  Combo900 = 900,
  Combo1100 = 1100,
  Combo1300 = 1300,
  Combo1500 = 1500,
  Count = 8,
};

// The order of a note design's pictures. `LaneBase` is the band of a long note, and `Lane` the line
// between simultaneous notes.
enum class NotesSpriteType {
  Tap,
  LongNotes,
  LaneBase,
  MiddleSlide,
  LeftFlick,
  RightFlick,
  UpFlick,
  DownFlick,
  AllFlick,
  Lane,
  TinyNotes,
  Max,
};

// The order of a note design's flick arrows.
enum class Flick3DType { LeftFlick, RightFlick, UpFlick, DownFlick, AllFlick };
enum class eCurveType { Right = 1, Left };
enum class LineMaterialType { Long = 1, Multi };
enum class BG_Type { Image = 1, Movie, Other };

}  // namespace ostrel::MusicGameUtil

namespace ostrel::LiveSkillUtil {

enum class ActiveSkillType {
  ScoreUp = 1,      // For value1 seconds, notes score value2 percent more.
  AllPerfectNotes,  // The next value1 misses become Perfect.
  VoltageRecovery,  // The voltage rises by value1 percent of its maximum.
  TimePerfect,      // For value1 seconds, misses become Perfect.
  ScoreUpNotes,     // The next value1 notes score value2 percent more.
};
enum class SkillConditionType1 { Seconds = 1, PerfectNumber, ComboNumber };
enum class SkillConditionType2 { Probability = 1, VoltagePlus, VoltageMinus };

}  // namespace ostrel::LiveSkillUtil
