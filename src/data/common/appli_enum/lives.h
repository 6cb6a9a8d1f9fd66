// The enumerations of songs and lives. Their numbers travel to the server, into saves and into
// bundle names, so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class QuestType { MAIN = 1, DAILY, TRY, EVENT };
enum class EventLiveType { NORMAL = 1, SPECIAL };
enum class Difficult { EASY = 1, NORMAL, HARD, EXPERT, SPECIAL };
enum class Rank { C = 1, B, A, S, SS, NONE };
enum class DeckValidate { OK, BLANK_EXIST };
enum class MusicCategory { ORIGINAL = 1, COVER, SOLO, MV };
enum class MusicSort { RELEASE = 1, LEVEL, HIGHSCORE };
enum class PlayStatus { NOT_CLEAR = 1, NOT_SCORE_SS, NOT_FULL_COMBO, NOT_PERFECT_COMBO };

}  // namespace ostrel::AppliEnum
