// The season whose premium pass has had its unlocking shown.
#pragma once

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveChallenge : LocalSaveSingleton<LocalSaveChallenge> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveChallenge";
  // Lost, it is written again empty: the premium pass's unlocking is shown once more.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  int releasedPremiumSeasonId = 0;
  OSTREL_FIELDS(LocalSaveChallenge, releasedPremiumSeasonId)

  // Saves when the season is another one.
  void SetReleasedPremiumSeasonId(int seasonId);
};

}  // namespace ostrel
