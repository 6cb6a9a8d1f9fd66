/*
 * Keeps the running state of a live and does its arithmetic: judgement windows, points, the
 * voltage gauge and the draw of bonus notes. StatusInitialize has to run first, as it clears the
 * counters and loads the windows that JudgeByTime compares with. A judgement then goes to
 * SetJudgeCount for the tally and to ScoreCalculation for the points. FinalScore reads the
 * finished totals. The state is shared by the whole namespace, and apart from clearing it nothing
 * here changes _score or _combo; callers do that.
 */
#include "live/music_game_util.h"

#include <cmath>

#include "data/master/ingame_tables.h"
#include "data/master/music_tables.h"
#include "engine/core/process_state.h"
#include "engine/core/random.h"

namespace ostrel::MusicGameUtil {
namespace {

// A live of the next run starts from the state of a fresh process, gauge and windows included.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] {
  _musicCurrentTime = 0;
  _combo = _maxCombo = _score = 0;
  _perfectCount = _greatCount = _goodCount = _badCount = _missCount = 0;
  _goldNotesBonusCount = _silverNotesBonusCount = _bronzeNotesBonusCount = 0;
  // Cleared because SetNotesJudgeTime leaves a window as it was when its row is missing.
  _perfectBorder = _greatBorder = _goodBorder = _badBorder = _missBorder = 0;
  _perfectFlickBorder = _greatFlickBorder = _goodFlickBorder = _badFlickBorder = 0;
  _missFlickBorder = 0;
  _voltage = _logVoltage = 0;
  _isVoltagePlus = false;
  _ingameStatus = IngameStatus::End;
  _isAuto = false;
  _laneLeftMaxPosition = _laneRightMaxPosition = 0;
});

// The rows of the judge table are numbered from 1.
int RowIdOf(JudgeType judgeType) {
  return static_cast<int>(judgeType) + 1;
}

// Both ends of a step are inclusive. A combo that falls in no step scores at the plain rate of 1.
float ComboCoefficient(int combo) {
  const auto row = MasterDataAccessor::ingameComboCombo.All().First(
      [combo](const auto& step) { return step.comboFrom <= combo && combo <= step.comboTo; });
  return row ? row->scoreCoefficient : 1;
}

}  // namespace

// Leaves the voltage, the status, auto play and the lane edges alone; they have to be set
// separately for each live.
void StatusInitialize() {
  _musicCurrentTime = 0;
  _combo = _maxCombo = _score = 0;
  _perfectCount = _greatCount = _goodCount = _badCount = _missCount = 0;
  _goldNotesBonusCount = _silverNotesBonusCount = _bronzeNotesBonusCount = 0;
  SetNotesJudgeTime();
}

void SetNotesJudgeTime() {
  const auto load = [](JudgeType judgeType, float& normal, float& flick) {
    if (const auto row = MasterDataAccessor::ingameNotesJudge.Find(RowIdOf(judgeType))) {
      normal = row->normalTime;
      flick = row->flickTime;
    }
  };
  load(JudgeType::Perfect, _perfectBorder, _perfectFlickBorder);
  load(JudgeType::Great, _greatBorder, _greatFlickBorder);
  load(JudgeType::Good, _goodBorder, _goodFlickBorder);
  load(JudgeType::Bad, _badBorder, _badFlickBorder);
  load(JudgeType::Miss, _missBorder, _missFlickBorder);
}

void SetJudgeCount(JudgeType judgeType) {
  switch (judgeType) {
    case JudgeType::Perfect:
      ++_perfectCount;
      break;
    case JudgeType::Great:
      ++_greatCount;
      break;
    case JudgeType::Good:
      ++_goodCount;
      break;
    case JudgeType::Bad:
      ++_badCount;
      break;
    case JudgeType::Miss:
      ++_missCount;
      break;
    // Auto has the same number as Max, so neither is tallied.
    case JudgeType::Max:
      break;
  }
}

// The count returned already includes this note. The flag is false for a note without a bonus.
std::pair<bool, int> SetBonusCount(BonusNotesType bonusType) {
  switch (bonusType) {
    case BonusNotesType::Gold:
      return {true, ++_goldNotesBonusCount};
    case BonusNotesType::Silver:
      return {true, ++_silverNotesBonusCount};
    case BonusNotesType::Bronze:
      return {true, ++_bronzeNotesBonusCount};
    default:
      return {false, 0};
  }
}

// Nothing clamps the result: were the constants 10 and 2, speed 3 would give 4, and a speed above
// 5 a negative number.
float DrawSpeed(float speed) {
  return MAX_DRAWING_SPEED - SPEED_MAGNIFICATION * speed;
}

// Early and late count alike, and the windows are tried from the narrowest out. With borders of
// 0.05 and 0.1, a tap 0.07 early is Great. Max means that the tap lies outside every window, which
// is not a Miss: this never returns one.
JudgeType JudgeByTime(float timeDiff, NotesType notesType) {
  const bool isFlick = IsFlick(notesType);
  const float distance = std::abs(timeDiff);
  if (distance < (isFlick ? _perfectFlickBorder : _perfectBorder)) return JudgeType::Perfect;
  if (distance < (isFlick ? _greatFlickBorder : _greatBorder)) return JudgeType::Great;
  if (distance < (isFlick ? _goodFlickBorder : _goodBorder)) return JudgeType::Good;
  if (distance < (isFlick ? _badFlickBorder : _badBorder)) return JudgeType::Bad;
  return JudgeType::Max;
}

int ScoreCalculation(int baseScore, JudgeType judgeType, NotesType notesType, bool isChanceTime,
                     float skillScore) {
  const float judge =
      MasterDataAccessor::ingameNotesJudge.Get(RowIdOf(judgeType))->scoreCoefficient;
  const float type =
      MasterDataAccessor::ingameNotesType.Get(static_cast<int>(notesType))->scoreCoefficient;
  // Uses the combo as it stands, so whether this note counts towards it depends on when the caller
  // raises _combo.
  float score = ComboCoefficient(_combo) * judge * type * static_cast<float>(baseScore);
  if (isChanceTime) score = BONUS_SCORE * score;
  // The skill's percentage applies on top of chance time's factor: 1500 points with a skill of 20
  // become 1800. The fraction is dropped once, at the very end.
  if (skillScore != 0) score = score + skillScore / 100 * score;
  return static_cast<int>(score);
}

int FinalScore(const DTOMusicLevel& level, int notesCount) {
  const auto times = [](float bonus) {
    return static_cast<int>(bonus * static_cast<float>(_score));
  };
  // Also keeps a chart without notes from passing as all Perfect, since 0 would equal 0 below.
  if (_combo == 0) return _score;
  // Comes before the full combo, which an all-Perfect live would usually meet too. The bonuses are
  // whole factors: 1.5 turns 1000 into 1500.
  if (_perfectCount == notesCount) return times(level.perfectFullComboBonus);
  return _combo == notesCount ? times(level.fullComboBonus) : _score;
}

// A quarter of the notes, each at the 100 that a Perfect adds: 400 notes give 10000.
int VoltageClearLine(const SongScoreData& scoreData) {
  const auto count = static_cast<float>(scoreData.ScoreDataList.size());
  return static_cast<int>(count * 0.25f * 100);
}

VoltageData GetVoltageData(int difficulty, const SongScoreData& scoreData) {
  const auto count = static_cast<float>(scoreData.ScoreDataList.size());
  const int clear = VoltageClearLine(scoreData);
  // Missing this share of the notes, and hitting none, empties the gauge from the clear line.
  const auto level = static_cast<Difficulty>(difficulty);
  const float share = level == Difficulty::Easy || level == Difficulty::Normal ? 0.1f : 0.05f;
  // With 400 notes on Easy the line is 10000 and the share 40 notes, so a miss costs 250 and a Bad
  // 150; on Hard the miss costs 500. A chart without notes would divide by zero, hence the check.
  const int miss = count > 0 ? -static_cast<int>(static_cast<float>(clear) / (share * count)) : 0;
  return {.max = 2 * clear,
          .clear = clear,
          .changeValue = {{JudgeType::Perfect, 100},
                          {JudgeType::Great, 60},
                          {JudgeType::Good, 30},
                          {JudgeType::Bad, static_cast<int>(static_cast<float>(miss) * 0.6f)},
                          {JudgeType::Miss, miss}}};
}

std::array<std::vector<int>, 3> GetBonusList(std::span<const ScoreData> records, int goldCount,
                                             int silverCount, int bronzeCount) {
  std::vector<int> eligible;
  for (const ScoreData& record : records) {
    const bool isTap = static_cast<NotesType>(record.notesType) == NotesType::Tap;
    if (isTap && !record.isChorusStart) eligible.push_back(record.id);
  }
  // Each id drawn leaves the shared pool, so no note gets two bonuses. The draw stops early once
  // the pool is empty.
  const auto draw = [&eligible](int count) {
    std::vector<int> ids;
    while (std::ssize(ids) < count && !eligible.empty()) {
      const auto drawn = eligible.begin() + Random::Range(0, static_cast<int>(eligible.size()));
      ids.push_back(*drawn);
      eligible.erase(drawn);
    }
    return ids;
  };
  // Braces evaluate from left to right, so gold is served first when notes run short: 5 eligible
  // notes for 2, 2 and 2 leave one bronze.
  return {draw(goldCount), draw(silverCount), draw(bronzeCount)};
}

}  // namespace ostrel::MusicGameUtil
