// The last live, and the auto-play run that is under way.
#pragma once

#include <memory>

#include "data/saves/in_game_parameters.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveInGame : LocalSaveSingleton<LocalSaveInGame> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveInGame";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  int recentlyPlayMusicId = 0;
  int recentlyPlayDifficult = 0;
  int autoPlayLatestSetCount = 0;  // The length last chosen for a run.
  int autoPlayStartSetCount = 0;   // The length of this run.
  int autoPlayCount = 0;           // The lives that are left of it.
  int lastSelectedBoostIdMain = 0;
  // The live's whole scene context while the game runs; just the parameters when read from file.
  std::shared_ptr<InGameParameters> context;
  OSTREL_FIELDS(LocalSaveInGame, recentlyPlayMusicId, recentlyPlayDifficult, autoPlayLatestSetCount,
                autoPlayStartSetCount, autoPlayCount, lastSelectedBoostIdMain, context)

  bool IsAutoPlay() const { return autoPlayStartSetCount > 0; }
  // Both of these save.
  void DecreaseAutoPlayCount();
  void ResetAutoPlay();
  // The first boost while none has been chosen.
  int GetLastSelectedBoostIdMain() const;
};

}  // namespace ostrel
