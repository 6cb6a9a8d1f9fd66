// How the player last arranged the present box.
#pragma once

#include <string>
#include <vector>

#include "data/common/appli_enum/home.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSavePresent : LocalSaveSingleton<LocalSavePresent> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSavePresent";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  AppliEnum::PresentSortType sortType = AppliEnum::PresentSortType::GET;
  std::vector<int> presentFilterIdList;  // Empty lets everything through.
  OSTREL_FIELDS(LocalSavePresent, sortType, presentFilterIdList)

  // Both of these save.
  void SetSort(AppliEnum::PresentSortType type);
  void SetFilter(const std::vector<int>& filterIds);
  // As the list request wants them: joined by ",", and all of them while none is chosen.
  std::string GetFilterIdListForString() const;
  bool IsFilterSeted() const;
};

}  // namespace ostrel
