// The version of each set of terms that the player has agreed to.
#pragma once

#include <vector>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveNotationVersion : LocalSaveSingleton<LocalSaveNotationVersion> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveNotationVersion";
  // Terms that no record says were agreed to are asked for again.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  struct NotationVersion {
    int id = 0;
    int version = 0;
    OSTREL_FIELDS(NotationVersion, id, version)
  };

  std::vector<NotationVersion> versions;
  OSTREL_FIELDS(LocalSaveNotationVersion, versions)

  // Saves.
  void SetVersion(int id, int version);
  // Any version but the agreed one is new, even an older one.
  bool HasNewVersion(int id, int version) const;
  // 0 for terms that were never agreed to.
  int GetVersion(int id) const;
};

}  // namespace ostrel
