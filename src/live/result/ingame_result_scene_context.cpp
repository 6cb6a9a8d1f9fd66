/*
 * Turns the outcome of a live into records for the server: one for a success with bonuses and
 * combo flags, one for a failure without them, both with the same log.
 */
#include "live/result/ingame_result_scene_context.h"

#include <cmath>

#include "engine/text/format.h"

namespace ostrel {
namespace {

// A midpoint goes to the even digit.
float RoundToHundredths(float value) {
  // A double holds a float times 100 exactly, so only true midpoints count as ties: 1.125 gives
  // 1.12 and 1.375 gives 1.38.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100);
}

}  // namespace

// Reads _ingameContext unchecked, so that must be set first.
LogInfo IngameResultSceneContext::ToLogInfo() const {
  LogInfo log;
  log.music_version_id = _ingameContext->versionId;
  log.auto_flg = _isAuto;
  log.voltage_rate = RoundToHundredths(_voltageRate);
  log.judge_info = Format("{0}-{1}-{2}-{3}-{4}", _perfect, _great, _good, _bad, _miss);
  log.note_speed = RoundToHundredths(_ingameContext->speed);
  log.skin_info = std::to_string(_ingameContext->notesDesignId);
  return log;
}

ResultPostData IngameResultSceneContext::ToResultPostData() const {
  // The longest combo decides one flag, the count of perfects the other: of 400 notes, a combo of
  // 400 with 390 perfects sets only _isFullCombo.
  return {
      ._combo = _maxCombo,
      ._score = _score,
      ._goldNoteNumber = _goldBonusCount,
      ._silverNoteNumber = _silverBonusCount,
      ._bronzeNoteNumber = _bronzeBonusCount,
      ._isFullCombo = _maxCombo == _fullComboCount,
      ._isPerfectFullCombo = _perfect == _fullComboCount,
      .logInfo = ToLogInfo(),
  };
}

ResultFailurePostData IngameResultSceneContext::ToResultFailurePostData() const {
  return {._combo = _maxCombo, ._score = _score, .logInfo = ToLogInfo()};
}

}  // namespace ostrel
