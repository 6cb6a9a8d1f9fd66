// The settings of the live, which the server keeps for the player.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

struct LiveSettingData {
  bool isShowSettingBeforeLiveStart = true;
  int notesSpeedType = 0;  // 0 takes the speed of the difficulty, not notesSpeed.
  float notesSpeed = 10.0f;
  int timing = 0;  // In steps of 0.02 s.
  int notesDesignId = 1;
  bool isBonusNotesEffect = true;
  bool isVibration = true;
  int laneAlpha = 70;
  int notesSize = 100;
  int longLineAlphe = 100;
  int sameTapLineAlpha = 100;
  bool isShowFastOrSlow = false;
  bool isShowSkillPerformance = true;
  bool isMirrorMode = false;
  bool isShowSoloPartPerformance = true;
  bool isShowChanceTime = true;
  bool isShowNotesEffect = true;
  bool isShowJudge = true;
  bool isShowCombo = true;
  int bgType = 0;
  bool isPrioritizeMV = false;
  int bgBrightness = 8;
  int volumeMusic = 100;
  int volumeTap = 100;
  int volumeVoice = 100;
  int volumeOther = 100;
  int tapSeType = 1;
  OSTREL_FIELDS(LiveSettingData, isShowSettingBeforeLiveStart, notesSpeedType, notesSpeed, timing,
                notesDesignId, isBonusNotesEffect, isVibration, laneAlpha, notesSize, longLineAlphe,
                sameTapLineAlpha, isShowFastOrSlow, isShowSkillPerformance, isMirrorMode,
                isShowSoloPartPerformance, isShowChanceTime, isShowNotesEffect, isShowJudge,
                isShowCombo, bgType, isPrioritizeMV, bgBrightness, volumeMusic, volumeTap,
                volumeVoice, volumeOther, tapSeType)
};

struct UserSettingData {
  LiveSettingData liveSettingData;
  OSTREL_FIELDS(UserSettingData, liveSettingData)
};

struct UserSettingModel {
  std::string data;  // The JSON text of a UserSettingData.
  OSTREL_FIELDS(UserSettingModel, data)
};

}  // namespace ostrel
