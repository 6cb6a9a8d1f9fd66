// How the player last arranged the music list.
#pragma once

#include <string>
#include <vector>

#include "data/common/appli_enum/controls.h"
#include "data/common/appli_enum/lives.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveQuest : LocalSaveSingleton<LocalSaveQuest> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveQuest";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  AppliEnum::MusicSort sort = AppliEnum::MusicSort::RELEASE;
  std::vector<int> filterFavorite;
  int filterAttribute = 0;
  std::vector<AppliEnum::MusicCategory> filterCategory;
  std::vector<AppliEnum::PlayStatus> filterPlayStatus;
  std::vector<int> releaseStatus;
  std::vector<int> filterMember;
  AppliEnum::OrderBy orderBy = AppliEnum::OrderBy::ASC;
  std::string todayMusicLastViewData;  // Stands for the daily songs that were last announced.
  OSTREL_FIELDS(LocalSaveQuest, sort, filterFavorite, filterAttribute, filterCategory,
                filterPlayStatus, releaseStatus, filterMember, orderBy, todayMusicLastViewData)

  // Keeps the sort, and saves.
  void ResetFilter();
};

}  // namespace ostrel
