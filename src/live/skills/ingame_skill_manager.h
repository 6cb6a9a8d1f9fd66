// The live skills of the deck during one live: when they fire, what they change and when they end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/api/models/card_models.h"
#include "data/master/card_skill_tables.h"
#include "live/live_enums.h"

namespace ostrel {

// An `index` is a place in the deck.
class IngameSkillManager {
 public:
  struct SkillNotesData {
    LiveSkillUtil::ActiveSkillType type{};
    DtoPtr<DTOCardSkillIngameLiveMaster> master;
    DtoPtr<DTOCardSkillIngameLiveDetail> detail;
    // It is in effect.
    bool isShowSkill = false;

    // Towards its next trigger: the music time, the Perfects so far, or the combo to reach.
    float skillConditionTime = 0;
    int perfectSkillCount = 0;
    float comboSkillCount = 0;
    // Towards its end: the misses that it has saved, or the notes that it has raised.
    int perfectCount = 0;
    int scoreUpNotesCount = 0;
  };

  void InitCardSkill(const Rows<UserCardModel>& userCardList);
  const SkillNotesData& Skill(int index) const { return _skillNotesData.at(index); }

  // --- Firing ---

  // Once for every frame of play, so that a pause stops the timers too. Calls `onFire` for each
  // skill that fires, in deck order.
  void ShowSkill(float seconds, const std::function<void(int index)>& onFire);
  // Puts the skill into effect. Of two timers for one skill, the first to run out ends it.
  void Activate(int index);
  // Skipped while the voice of an earlier skill can be heard.
  void PlaySkillVoice(const std::string& cueName);

  void SetPerfectSkillCount();
  void ResetComboSkill();

  // --- Effects. Each call uses up a note of the skills that count notes. ---

  // Turns a Miss into a Perfect while a skill saves misses.
  MusicGameUtil::JudgeType SkillPerfectCheck(MusicGameUtil::JudgeType judgeType);
  // The percent by which the running skills raise a note's score.
  float TakeSkillScore();

 private:
  // A skill that fires again while it runs has two, rarely more.
  static constexpr std::size_t kTimersPerSkill = 2;

  struct Timer {
    int index;
    float remaining;
  };

  // A trigger that has come is used up even when the second condition then fails.
  static bool IsSkillShow(SkillNotesData& skill);
  void AdvanceTimers(float seconds);

  std::vector<SkillNotesData> _skillNotesData;
  std::vector<Timer> _timers;
  // What the sound manager counted for our last voice; another voice since has cut it off.
  int _skillVoice = -1;
};

}  // namespace ostrel
