// MusicGameController: what the play sets off: chance time, solos, skills, voices and penlights.
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "live/controller/music_game_controller.h"
#include "live/hud/music_ui_controller.h"
#include "live/lanes/music_lane_layout.h"
#include "live/skills/skill_cut_in.h"
#include "live/stage/eff_judge.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

using LiveSkillUtil::ActiveSkillType;

// Only the show. The score follows `_isChanceTime` even when the player has switched this off.
void MusicGameController::ChorusPart(bool isStartChorus, JudgeType judgeType) {
  // A Miss changes nothing in either direction. The timed end in CheckChorusPart therefore passes
  // Max, which is no real judgement and so always gets past this test.
  if (judgeType == JudgeType::Miss || !_context->isShowChanceTime) return;
  _lightEffectController->ChangeLightAnimation(isStartChorus ? "Chancetime" : "Normal");
  _lightEffectController->ChangeSpotLightAnimation(isStartChorus, _spotLightMaterialList,
                                                   _spotBaseMaterialList);
  _laneLayout->ShowChanceTime(isStartChorus);
  _chanceTime->SetActive(isStartChorus);
  MusicUIController::instance->ShowChanceTime(isStartChorus);
}

// Ends the chorus once. An `_endSec` of 0 means the version has no end time, and `_isEnd` keeps
// the later calls from ending it again.
void MusicGameController::CheckChorusPart() {
  if (_endSec == 0 || _isEnd || MusicGameUtil::_musicCurrentTime < _endSec) return;
  _isEnd = true;
  // Cleared here and not in ChorusPart, which returns early when the show is switched off; the
  // flag has to fall in both cases.
  _isChanceTime = false;
  ChorusPart(false, JudgeType::Max);
}

// Compares the state before and after the passed times are dropped, so a trigger fires only on a
// change. With starts 24 s and 60 s and ends 36 s and 72 s, reaching 24 s leaves one start against
// two ends and the solo begins; at 36 s it is one against one and the ensemble returns. If a start
// and its end pass within one call, nothing fires.
void MusicGameController::CheckSoloPart() {
  const bool wasSolo = _soloTimes.IsSolo();
  _soloTimes.DropPassed(MusicGameUtil::_musicCurrentTime);
  if (_soloTimes.IsSolo() != wasSolo) SoloPart(!wasSolo);
}

void MusicGameController::SoloPart(bool isStartSolo) {
  if (_context->isShowSoloPartPerformance) _soloPart->SetTrigger(isStartSolo ? "solo" : "ensemble");
}

// `deckNo` indexes the skills, the pictures and the cards alike, so the three must keep the order
// of the deck.
void MusicGameController::FireSkill(int deckNo) {
  MusicUIController& hud = *MusicUIController::instance;
  const IngameSkillManager::SkillNotesData& skill = _ingameSkillManager.Skill(deckNo);
  // Outside the test below, because the recovery is part of the play and must happen with the
  // cut-ins switched off too.
  if (skill.type == ActiveSkillType::VoltageRecovery) hud.RecoveryVoltage(skill.detail->value1);
  if (_context->isShowSkillPerformance && !_isEndGame) {
    _skillCutIn->SetAnimation(_userCardSpriteList[deckNo]);
    hud.ShowSkillCard(_userCardList[deckNo], skill.detail->value1);
  }
  _ingameSkillManager.Activate(deckNo);
  SkillIconEffect(skill.type);
  _ingameSkillManager.PlaySkillVoice(skill.master->voice);
}

void MusicGameController::SkillIconEffect(ActiveSkillType type) {
  switch (type) {
    case ActiveSkillType::ScoreUp:
    case ActiveSkillType::ScoreUpNotes:
      return MusicUIController::instance->ScoreUpSkill();
    case ActiveSkillType::AllPerfectNotes:
    case ActiveSkillType::TimePerfect:
      return _effJudge->MusouTime();
    case ActiveSkillType::VoltageRecovery:
      return MusicUIController::instance->VoltageIconEffect();
  }
}

void MusicGameController::PlayComboVoice(MusicGameUtil::eComboVoiceType comboType) {
  // A step for which no card of the deck has a voice stays silent. A list that exists is never
  // empty, since LoadCueSheet creates it by adding a cue, so there is something to draw from. Two
  // cards of one member put the same cue in twice.
  const auto found = _comboVoiceLists.find(comboType);
  if (found == _comboVoiceLists.end()) return;
  const std::vector<std::string>& cues = found->second;
  AppliSoundManager::instance->PlayVoice(cues[Random::Range(0, static_cast<int>(cues.size()))]);
}

void MusicGameController::PenlightAnimation(MusicLightEffectController::penlightCombo comboType) {
  _lightEffectController->ChangePenlight(comboType);
}

}  // namespace ostrel
