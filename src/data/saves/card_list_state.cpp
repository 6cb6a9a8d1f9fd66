/*
 * Builds the default member filter from the ids of the members that the master data lists as
 * available.
 */
#include "data/saves/card_list_state.h"

#include "data/master/member_tables.h"

namespace ostrel {

std::vector<int> CardFilterInfo::GetDefaultSelectMember() {
  std::vector<int> ids;
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) ids.push_back(member->id);
  return ids;
}

}  // namespace ostrel
