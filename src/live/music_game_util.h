// The counters of the live that is running, and the rules that turn judgements into numbers. All
// arithmetic is in single precision and its order matters: scores must agree between devices.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/master/dto.h"
#include "data/master/song_score_data.h"
#include "engine/core/task.h"
#include "live/live_enums.h"
#include "live/note_kinds.h"

namespace ostrel::AppliEnum {
enum class ColorType : std::uint32_t;
}  // namespace ostrel::AppliEnum

namespace ostrel {
struct DTOMusicDetailChallenge;
struct DTOMusicLevel;
struct MusicInfoListResponse;
struct UserCardModel;
}  // namespace ostrel

namespace ostrel::MusicGameUtil {

// Lengths are in world units. A note's height runs along its lane, and is 0 on the judgement line.
inline constexpr int MAX_LANE = 12;  // The width of all lanes together.
inline constexpr int DEFAULT_LANE = 7;
inline constexpr int SPLIT_LANE = 14;
inline constexpr float MAX_DRAWING_SPEED = 3.89f;
inline constexpr float SPEED_MAGNIFICATION = 0.25f;
inline constexpr float NOTES_INIT_POSITION = 100;
inline constexpr float END_BORDER = -4;
inline constexpr float NOTES_SIZE = 0.08f;
inline constexpr float CIRCLE_NOTES_ROTATE = -3.97f;
inline constexpr float FLICK_RANGE = 0.05f;
inline constexpr float LONG_FLICK_RANGE = 0.7f;
inline constexpr float SLIDE_CORRECT_VALUE = 4;
inline constexpr float SIDE_BUTTON_POSITION = -9.428f;
inline constexpr float BONUS_SCORE = 1.1f;
inline constexpr int EFF_INIT_COUNT = 50;
// Seconds for each step of the timing setting.
inline constexpr float kTimingStep = 0.02f;

// --- The state. Only one live runs at a time. ---

// StatusInitialize clears these.
inline float _musicCurrentTime = 0;
inline int _combo = 0;
inline int _maxCombo = 0;
inline int _perfectCount = 0;
inline int _greatCount = 0;
inline int _goodCount = 0;
inline int _badCount = 0;
inline int _missCount = 0;
inline int _score = 0;
inline int _goldNotesBonusCount = 0;
inline int _silverNotesBonusCount = 0;
inline int _bronzeNotesBonusCount = 0;

// The windows, in seconds to either side. `_missBorder` is the height at which a note is missed.
inline float _perfectBorder = 0;
inline float _greatBorder = 0;
inline float _goodBorder = 0;
inline float _badBorder = 0;
inline float _missBorder = 0;
inline float _perfectFlickBorder = 0;
inline float _greatFlickBorder = 0;
inline float _goodFlickBorder = 0;
inline float _badFlickBorder = 0;
inline float _missFlickBorder = 0;

// The voltage gauge writes these. `_logVoltage` is the share of it that is shown as filled.
inline float _voltage = 0;
inline float _logVoltage = 0;
inline bool _isVoltagePlus = false;

inline IngameStatus _ingameStatus = IngameStatus::End;
inline bool _isAuto = false;
// The centres of the outer lanes.
inline float _laneLeftMaxPosition = 0;
inline float _laneRightMaxPosition = 0;

inline bool IsPlaying() {
  return _ingameStatus == IngameStatus::Play;
}

void StatusInitialize();
void SetNotesJudgeTime();
void SetJudgeCount(JudgeType judgeType);
// Whether it was counted, and the new count of its colour.
std::pair<bool, int> SetBonusCount(BonusNotesType bonusType);

// --- Judgement and score ---

// The seconds that a note takes to reach the line at a speed setting.
float DrawSpeed(float speed);
// `Max` outside every window. A window does not include its bounds.
JudgeType JudgeByTime(float timeDiff, NotesType notesType);
// Takes the combo from the state, which must already include this note. `skillScore` is in percent.
int ScoreCalculation(int baseScore, JudgeType judgeType, NotesType notesType, bool isChanceTime,
                     float skillScore);
// The state's score with the all-perfect or else the full-combo bonus, where one was earned.
int FinalScore(const DTOMusicLevel& level, int notesCount);

struct VoltageData {
  int max = 0;
  int clear = 0;
  std::map<JudgeType, int> changeValue;
};
VoltageData GetVoltageData(int difficulty, const SongScoreData& scoreData);
// Its `clear` alone, without the table that takes from the heap.
int VoltageClearLine(const SongScoreData& scoreData);

// The ids of the notes drawn as gold, silver and bronze. No note is drawn twice.
std::array<std::vector<int>, 3> GetBonusList(std::span<const ScoreData> records, int goldCount,
                                             int silverCount, int bronzeCount);

// --- Ranks ---

ScoreRank GetScoreRank(int musicId, int score, int difficult);
ScoreRank GetComboRank(int musicId, int difficult, int comboCount);
// The member's cue for the rank of the state's score; `score` is not consulted.
std::string GetScoreRankVoice(int musicId, int score, int difficult, int memberId, bool isClear);
// Whether the best value `maxData` reaches a rank that was not held before.
bool IsChallengeClear(const DTOMusicDetailChallenge& challenge, int preRank, int maxData);

// --- Look-ups ---

// Of the song's first difficulty when it lacks this one.
DtoPtr<DTOMusicLevel> GetMusicLevel(int musicId, int difficult);
LiveSkillUtil::SkillConditionType1 GetSkillConditionType1(const UserCardModel& card);
LiveSkillUtil::SkillConditionType2 GetSkillConditionType2(const UserCardModel& card);
AppliEnum::ColorType GetDifficultColor(int difficult);
Task<std::shared_ptr<MusicInfoListResponse>> UserMusicInfoRequest(int musicId);

}  // namespace ostrel::MusicGameUtil
