// What stories have added to the member documents since the player last opened them.
#pragma once

#include <string>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveDocument : LocalSaveSingleton<LocalSaveDocument> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveDocument";
  // Lost, it is written again empty: the documents then mark nothing as added.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  std::string memberPersonal;      // Entries "memberId-personalId", joined by "|".
  std::string memberRelationship;  // Relationship ids joined by "|".
  OSTREL_FIELDS(LocalSaveDocument, memberPersonal, memberRelationship)
};

}  // namespace ostrel
