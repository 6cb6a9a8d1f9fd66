// The settings that belong to this device: volumes, notifications and reading speeds.
#pragma once

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveSetting : LocalSaveSingleton<LocalSaveSetting> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveSetting";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  float bgm = 0.8f;
  float se = 1;
  float voice = 1;
  float movie = 1;
  bool isDisplayRotation = true;
  bool isNotificateStaminaRecover = true;
  bool isNotificateTalk = true;
  bool isNotificateMidnight = true;
  // Both in percent.
  int messageSpeed = 50;
  int paginationSpeed = 50;
  OSTREL_FIELDS(LocalSaveSetting, bgm, se, voice, movie, isDisplayRotation,
                isNotificateStaminaRecover, isNotificateTalk, isNotificateMidnight, messageSpeed,
                paginationSpeed)
};

}  // namespace ostrel
