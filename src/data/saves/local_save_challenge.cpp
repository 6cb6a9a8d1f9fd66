/*
 * Records the season id and writes the file only when the id changes.
 */
#include "data/saves/local_save_challenge.h"

namespace ostrel {

void LocalSaveChallenge::SetReleasedPremiumSeasonId(int seasonId) {
  if (releasedPremiumSeasonId == seasonId) return;
  releasedPremiumSeasonId = seasonId;
  Save();
}

}  // namespace ostrel
