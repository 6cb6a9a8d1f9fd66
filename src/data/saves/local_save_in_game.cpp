/*
 * Counts an auto-play run down and picks the boost to start from.
 */
#include "data/saves/local_save_in_game.h"

#include "data/master/quest_tables.h"

namespace ostrel {

void LocalSaveInGame::DecreaseAutoPlayCount() {
  // From 3 the count becomes 2 and is saved below; from 1 it reaches 0, and the reset saves
  // instead.
  if (--autoPlayCount <= 0) return ResetAutoPlay();
  Save();
}

void LocalSaveInGame::ResetAutoPlay() {
  autoPlayStartSetCount = 0;
  autoPlayCount = 0;
  Save();
}

int LocalSaveInGame::GetLastSelectedBoostIdMain() const {
  if (lastSelectedBoostIdMain != 0) return lastSelectedBoostIdMain;
  return MasterDataAccessor::questMainBoost.All().front()->id;
}

}  // namespace ostrel
