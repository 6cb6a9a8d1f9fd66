// The design that the home page showed last.
#pragma once

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveMypage : LocalSaveSingleton<LocalSaveMypage> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveMypage";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  int currentPage = 0;
  OSTREL_FIELDS(LocalSaveMypage, currentPage)
};

}  // namespace ostrel
