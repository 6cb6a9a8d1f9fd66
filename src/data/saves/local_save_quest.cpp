/*
 * Clears the filters and saves once; orderBy and todayMusicLastViewData stay too.
 */
#include "data/saves/local_save_quest.h"

namespace ostrel {

void LocalSaveQuest::ResetFilter() {
  filterFavorite.clear();
  filterAttribute = 0;
  filterCategory.clear();
  filterPlayStatus.clear();
  releaseStatus.clear();
  filterMember.clear();
  Save();
}

}  // namespace ostrel
