/*
 * Keeps one agreed version for each id; SetVersion() overwrites it, and the queries add no entry.
 */
#include "data/saves/local_save_notation_version.h"

#include "data/saves/entry_list.h"

namespace ostrel {

void LocalSaveNotationVersion::SetVersion(int id, int version) {
  FindOrAppendEntry(versions, &NotationVersion::id, id).version = version;
  Save();
}

bool LocalSaveNotationVersion::HasNewVersion(int id, int version) const {
  const auto* agreed = FindEntry(versions, &NotationVersion::id, id);
  // With 3 agreed, both 4 and 2 are new. Without an entry even 0 is new, although GetVersion()
  // gives 0 then.
  return !agreed || agreed->version != version;
}

int LocalSaveNotationVersion::GetVersion(int id) const {
  const auto* agreed = FindEntry(versions, &NotationVersion::id, id);
  return agreed ? agreed->version : 0;
}

}  // namespace ostrel
