/*
 * Stores the sort and filter of the present box and turns the filter into text for the list
 * request.
 */
#include "data/saves/local_save_present.h"

#include "data/master/item_tables.h"
#include "engine/text/strings.h"

namespace ostrel {

void LocalSavePresent::SetSort(AppliEnum::PresentSortType type) {
  sortType = type;
  Save();
}

void LocalSavePresent::SetFilter(const std::vector<int>& filterIds) {
  presentFilterIdList = filterIds;
  Save();
}

std::string LocalSavePresent::GetFilterIdListForString() const {
  // A copy, so that filling in all the ids leaves the stored choice empty.
  std::vector<int> ids = presentFilterIdList;
  if (ids.empty()) {
    for (const auto& filter : MasterDataAccessor::presentFilter.All()) ids.push_back(filter->id);
  }
  return Join(ids, ",");
}

bool LocalSavePresent::IsFilterSeted() const {
  // Only sizes are compared: of 5 filters, 0 or 5 chosen counts as unfiltered, 1 to 4 as filtered.
  return !presentFilterIdList.empty() &&
         presentFilterIdList.size() != MasterDataAccessor::presentFilter.All().size();
}

}  // namespace ostrel
