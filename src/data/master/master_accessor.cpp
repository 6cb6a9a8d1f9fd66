/*
 * Turns table paths and indexes into archive keys, and ids into row positions. Tables come from
 * the archive that `MasterDataCache::Current()` picks at the time of the call, so one accessor can
 * read different archives on different threads. A `RowIndex` must be filled with `Add` and closed
 * with `Finish` before `Find`, whose binary search needs sorted ids.
 */
#include "data/master/master_accessor.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/master/master_data_cache.h"

namespace ostrel {

void RowIndex::Finish() {
  // Most tables come in the order of their ids.
  if (std::ranges::is_sorted(_entries, {}, &Entry::id)) return;
  // Stable, so that rows with one id stay in file order: ids 5, 3, 5 at positions 0, 1, 2 become
  // 3, 5, 5 at 1, 0, 2, and `Find(5)` takes the last, position 2.
  std::ranges::stable_sort(_entries, {}, &Entry::id);
}

const std::size_t* RowIndex::Find(int id) const {
  const auto matches = std::ranges::equal_range(_entries, id, {}, &Entry::id);
  return matches.empty() ? nullptr : &matches.back().position;
}

std::string MasterTableKey::KeyOf(int first, int second) const {
  return TableAddress{_keyPath, first, second}.Key();
}

bool MasterTableKey::HasFile(int first, int second) const {
  // Throws before the first load, when there is no archive to ask.
  return MasterDataCache::IsExists(KeyOf(first, second));
}

std::shared_ptr<const void> MasterTableKey::Load(int first, int second,
                                                 MasterDataArchive::Parser parse) const {
  return MasterDataCache::Current().Parsed({_keyPath, first, second}, parse);
}

void MasterTableKey::ThrowMissingRow(int first, int second, int id) const {
  throw MasterDataError(fmt::format("The table \"{}\" has no row {}", KeyOf(first, second), id));
}

void MasterDataAccessor::Clear() {
  // Without this test `Current()` would throw before the first load. Inside a `MasterDataScope` it
  // is the scope's archive that loses its tables, not the client's.
  if (MasterDataCache::IsReady()) MasterDataCache::Current().DropParsedTables();
}

}  // namespace ostrel
