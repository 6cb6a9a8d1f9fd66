// How the player last arranged the card list.
#pragma once

#include "data/common/appli_enum/cards.h"
#include "data/common/appli_enum/controls.h"
#include "data/saves/card_list_state.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

// Keeps the card list's sort, filter, order and display parameter together in one record with a
// file of its own. Until something else is chosen, the order is descending and the display
// parameter is TYPE_1. There are no setters here, so code that changes a field has to call Save()
// itself.
struct LocalSaveCardListSetting : LocalSaveSingleton<LocalSaveCardListSetting> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveCardListSetting";
  static constexpr LostRecord kWhenLost = LostRecord::kStartsAgain;

  CardSortInfo sort;
  CardFilterInfo filter;
  AppliEnum::OrderBy orderBy = AppliEnum::OrderBy::DESC;
  AppliEnum::CardDisplayParamType displayParamType = AppliEnum::CardDisplayParamType::TYPE_1;
  OSTREL_FIELDS(LocalSaveCardListSetting, sort, filter, orderBy, displayParamType)
};

}  // namespace ostrel
