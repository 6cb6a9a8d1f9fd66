/*
 * Reads the version of one notation row, relying on Get to throw when the id has none.
 */
#include "data/master/system_tables.h"

namespace ostrel {

int NotationMasterAccessor::GetVersion(int id) {
  return MasterDataAccessor::notation.Get(id)->version;
}

}  // namespace ostrel
