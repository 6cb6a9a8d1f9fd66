/*
 * Tracks the state of the deck's skills through a live. InitCardSkill must run first, as it builds
 * the list that the other calls walk or index. ShowSkill ends the skills whose time is up and
 * reports those whose trigger and second condition hold. Reporting does not start the effect:
 * isShowSkill is set by Activate, which is left to the caller. SkillPerfectCheck and
 * TakeSkillScore read that flag and count the notes of skills that last for a number of them.
 */
#include "live/skills/ingame_skill_manager.h"

#include "data/master/card_tables.h"
#include "engine/core/random.h"
#include "live/music_game_util.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

using namespace LiveSkillUtil;
using MusicGameUtil::JudgeType;
using SkillNotesData = IngameSkillManager::SkillNotesData;

SkillConditionType1 TriggerOf(const SkillNotesData& skill) {
  return static_cast<SkillConditionType1>(skill.master->conditionType1);
}

bool TakeTrigger(SkillNotesData& skill) {
  const float step = skill.detail->condition1Value;
  switch (TriggerOf(skill)) {
    case SkillConditionType1::Seconds:
      if (skill.skillConditionTime > MusicGameUtil::_musicCurrentTime) return false;
      // Steps from the planned time and not from the current one, so lateness does not add up:
      // with a step of 10, a check at 10.02 sets the next trigger to 20.
      skill.skillConditionTime += step;
      return true;
    case SkillConditionType1::PerfectNumber:
      if (step > static_cast<float>(skill.perfectSkillCount)) return false;
      skill.perfectSkillCount = 0;
      return true;
    case SkillConditionType1::ComboNumber:
      if (skill.comboSkillCount != static_cast<float>(MusicGameUtil::_combo)) return false;
      // With a step of 30 the goal moves from 30 to 60, so a combo that stays at 30 for several
      // frames fires once.
      skill.comboSkillCount += step;
      return true;
  }
  return false;
}

bool PassesSecondCondition(const SkillNotesData& skill) {
  switch (static_cast<SkillConditionType2>(skill.master->conditionType2)) {
    case SkillConditionType2::Probability:
      return skill.detail->condition2Value >= static_cast<float>(Random::Range(0, 100));
    case SkillConditionType2::VoltagePlus:
      return MusicGameUtil::_isVoltagePlus;
    case SkillConditionType2::VoltageMinus:
      return !MusicGameUtil::_isVoltagePlus;
  }
  return false;
}

bool IsRunning(const SkillNotesData& skill, ActiveSkillType type) {
  return skill.isShowSkill && skill.type == type;
}

void StopWhenUsedUp(SkillNotesData& skill, int& count) {
  // Here value1 is a number of notes. With 3, the third note ends the skill and clears the count,
  // so that the next activation starts from 0.
  if (static_cast<float>(count) != skill.detail->value1) return;
  count = 0;
  skill.isShowSkill = false;
}

}  // namespace

void IngameSkillManager::InitCardSkill(const Rows<UserCardModel>& userCardList) {
  _skillNotesData.clear();
  for (const auto& card : userCardList) {
    const int skillId = MasterDataAccessor::card.Get(card->cardId)->skillLiveId;
    SkillNotesData& skill = _skillNotesData.emplace_back();
    skill.master = MasterDataAccessor::cardSkillIngameLiveMaster.Get(skillId);
    skill.detail = MasterDataAccessor::cardSkillIngameLiveDetail.Find(skillId, card->skillLevel);
    skill.type =
        ActiveSkillType{MasterDataAccessor::cardSkillIngameType.Get(skill.master->type)->id};
    if (TriggerOf(skill) == SkillConditionType1::Seconds) {
      skill.skillConditionTime = skill.detail->condition1Value;
    }
  }
  // Timers refer to skills by their index in the list, so old ones must go when the list is
  // rebuilt.
  _timers.clear();
  _timers.reserve(_skillNotesData.size() * kTimersPerSkill);
  ResetComboSkill();
}

void IngameSkillManager::ShowSkill(float seconds, const std::function<void(int)>& onFire) {
  // Timers go first, so that a skill whose time ends on the very frame it fires again is started
  // anew and not stopped by its old timer.
  AdvanceTimers(seconds);
  for (int index = 0; index < std::ssize(_skillNotesData); ++index) {
    if (IsSkillShow(_skillNotesData[index])) onFire(index);
  }
}

bool IngameSkillManager::IsSkillShow(SkillNotesData& skill) {
  return TakeTrigger(skill) && PassesSecondCondition(skill);
}

void IngameSkillManager::Activate(int index) {
  SkillNotesData& skill = _skillNotesData.at(index);
  skill.isShowSkill = true;
  // For these two types value1 is a time in seconds. The skills that count notes get no timer and
  // end in StopWhenUsedUp.
  if (skill.type == ActiveSkillType::ScoreUp || skill.type == ActiveSkillType::TimePerfect) {
    _timers.push_back({index, skill.detail->value1});
  }
}

void IngameSkillManager::AdvanceTimers(float seconds) {
  for (Timer& timer : _timers) {
    timer.remaining -= seconds;
    if (timer.remaining <= 0) _skillNotesData[timer.index].isShowSkill = false;
  }
  std::erase_if(_timers, [](const Timer& timer) { return timer.remaining <= 0; });
}

void IngameSkillManager::PlaySkillVoice(const std::string& cueName) {
  AppliSoundManager& sound = *AppliSoundManager::instance;
  // An unchanged count means that the last voice played was ours. If another has started since,
  // ours is gone, and the new cue plays and stops that one.
  if (_skillVoice == sound.VoicePlayCount() && sound.IsPlayingVoice()) return;
  sound.PlayVoice(cueName, /*isStopOtherVoice=*/true);
  _skillVoice = sound.VoicePlayCount();
}

void IngameSkillManager::SetPerfectSkillCount() {
  for (SkillNotesData& skill : _skillNotesData) {
    if (TriggerOf(skill) == SkillConditionType1::PerfectNumber) ++skill.perfectSkillCount;
  }
}

void IngameSkillManager::ResetComboSkill() {
  for (SkillNotesData& skill : _skillNotesData) {
    if (TriggerOf(skill) != SkillConditionType1::ComboNumber) continue;
    // A deck skill with a step of 30 that was waiting for 90 waits for 30 again.
    skill.comboSkillCount = skill.detail->condition1Value;
  }
}

JudgeType IngameSkillManager::SkillPerfectCheck(JudgeType judgeType) {
  // Judgements up to Bad leave here, before any save is counted.
  if (judgeType <= JudgeType::Bad) return judgeType;
  for (SkillNotesData& skill : _skillNotesData) {
    // The loop does not stop at the first match: if two such skills run, one note uses up a save
    // of both.
    if (IsRunning(skill, ActiveSkillType::AllPerfectNotes)) {
      ++skill.perfectCount;
      judgeType = JudgeType::Perfect;
    }
    StopWhenUsedUp(skill, skill.perfectCount);
    if (IsRunning(skill, ActiveSkillType::TimePerfect)) judgeType = JudgeType::Perfect;
  }
  return judgeType;
}

float IngameSkillManager::TakeSkillScore() {
  float percent = 0;
  for (SkillNotesData& skill : _skillNotesData) {
    if (IsRunning(skill, ActiveSkillType::ScoreUp)) percent += skill.detail->value2;
    if (!IsRunning(skill, ActiveSkillType::ScoreUpNotes)) continue;
    percent += skill.detail->value2;
    // The percent is added before the note is counted, so the last note still gets its bonus.
    // Skills add up: 20 and 15 give 35.
    StopWhenUsedUp(skill, ++skill.scoreUpNotesCount);
  }
  return percent;
}

}  // namespace ostrel
