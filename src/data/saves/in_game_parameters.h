// The parameters of one live that can be saved. The live's scene context derives from this and adds
// what cannot: the chart, the page that follows and the callback.
#pragma once

#include <optional>
#include <string>

#include "data/master/quest_records.h"
#include "engine/json/record.h"

namespace ostrel::AppliEnum {
enum class QuestType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct InGameParameters {
  virtual ~InGameParameters() = default;

  int musicId = 0;
  int difficulty = 0;
  int versionId = 0;
  float speed = 0;
  int timing = 0;  // In steps of 0.02 s.
  bool isAutoPlay = false;
  int bonusNotesGold = 0;
  int bonusNotesSilver = 0;
  int bonusNotesBronze = 0;
  int baseScore = 0;  // Of one note.
  int notesDesignId = 0;
  int mirrorModeIndex = 0;  // Anything but 0 mirrors the lanes.
  bool isBonusNotesEffect = true;
  bool isVibration = true;
  // These four are percentages.
  int laneAlpha = 70;
  int notesSize = 100;
  int longLineAlphe = 100;
  int sameTapLineAlpha = 100;
  bool isShowFastOrSlow = false;
  bool isShowSkillPerformance = true;
  bool isShowSoloPartPerformance = true;
  bool isShowChanceTime = true;
  bool isShowNotesEffect = true;
  bool isShowJudge = true;
  bool isShowCombo = true;
  int bgType = 0;
  std::string cardImageFile;  // "cardId_exceed" when a profile card is the background.
  bool isPrioritizeMV = true;
  int bgBrightness = 5;
  int deckNo = 0;
  AppliEnum::QuestType questType{};
  int chapterId = 0;
  int stageId = 0;
  int boostId = 0;
  std::optional<QuestStageMasterData> questStageMaster;
  std::optional<EventLiveData> eventLiveData;  // Only in an event live.
  OSTREL_FIELDS(InGameParameters, musicId, difficulty, versionId, speed, timing, isAutoPlay,
                bonusNotesGold, bonusNotesSilver, bonusNotesBronze, baseScore, notesDesignId,
                mirrorModeIndex, isBonusNotesEffect, isVibration, laneAlpha, notesSize,
                longLineAlphe, sameTapLineAlpha, isShowFastOrSlow, isShowSkillPerformance,
                isShowSoloPartPerformance, isShowChanceTime, isShowNotesEffect, isShowJudge,
                isShowCombo, bgType, cardImageFile, isPrioritizeMV, bgBrightness, deckNo, questType,
                chapterId, stageId, boostId, questStageMaster, eventLiveData)
};

}  // namespace ostrel
