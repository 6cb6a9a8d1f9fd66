// Which news the player has read, and when the news last opened by itself.
#pragma once

#include <string>
#include <vector>

#include "data/api/models/home_models.h"
#include "engine/core/signal.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveInformation : LocalSaveSingleton<LocalSaveInformation> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveInformation";
  // Lost, it is written again empty: the news that the server sends then count as new until read
  // again, or a week old, and they open by themselves once more that day.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  struct BadgeData {
    std::string id;
    std::string
        displayAt;  // The item's start when it was read: one that starts later is new again.
    OSTREL_FIELDS(BadgeData, id, displayAt)
  };

  static Signal<BadgeData> updateObservable;

  std::vector<BadgeData> readBadgeDataList;
  std::string lastForceOpenedAt;
  OSTREL_FIELDS(LocalSaveInformation, readBadgeDataList, lastForceOpenedAt)

  // Saves, then publishes the mark on updateObservable.
  void UpdateReadBadgeData(const std::string& id, const std::string& displayAt);
  // An item counts as read anyway once it is a week old.
  bool IsRead(const InformationModel& item) const;
  int GetUnReadInformationCount(const Rows<InformationModel>& items) const;
  bool IsForceOpenedToday() const;
};

}  // namespace ostrel
