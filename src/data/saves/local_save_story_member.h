// How the player last sorted the member stories.
#pragma once

#include "data/common/appli_enum/controls.h"
#include "data/common/appli_enum/stories.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

// Keeps the sort type and order of the member stories in a file of its own, beginning with
// REALEASE_DATE, descending. It has no setters, so whoever changes a field also calls Save() to
// keep it.
struct LocalSaveStoryMember : LocalSaveSingleton<LocalSaveStoryMember> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveStoryMember";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  AppliEnum::StoryMemberSortType sortType = AppliEnum::StoryMemberSortType::REALEASE_DATE;
  AppliEnum::OrderBy orderBy = AppliEnum::OrderBy::DESC;
  OSTREL_FIELDS(LocalSaveStoryMember, sortType, orderBy)
};

}  // namespace ostrel
