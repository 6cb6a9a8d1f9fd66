// The notices that the home page last showed by itself, and when.
#pragma once

#include <string>
#include <vector>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveForceInfo : LocalSaveSingleton<LocalSaveForceInfo> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveForceInfo";
  // Lost, it is written again empty: the notices open by themselves once more that day.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  std::string lastForceOpenedAt;
  std::vector<std::string> lastForceOpenedIdList;
  OSTREL_FIELDS(LocalSaveForceInfo, lastForceOpenedAt, lastForceOpenedIdList)

  bool IsForceOpenedToday() const;
  // False only when the same notices were shown in the same order.
  bool IsDiffIdExist(const std::vector<std::string>& idList) const;
  // Saves.
  void UpdateDate(const std::vector<std::string>& idList);
};

}  // namespace ostrel
