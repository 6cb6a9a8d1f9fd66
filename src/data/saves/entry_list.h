// Helps the saves that keep a list with one entry per key.
#pragma once

#include <algorithm>
#include <vector>

namespace ostrel {

// Null when the list has no such entry.
template <class Entry, class Key>
const Entry* FindEntry(const std::vector<Entry>& list, Key Entry::* keyField, const Key& key) {
  const auto found = std::ranges::find(list, key, keyField);
  return found == list.end() ? nullptr : &*found;
}

template <class Entry, class Key>
Entry& FindOrAppendEntry(std::vector<Entry>& list, Key Entry::* keyField, const Key& key) {
  const auto found = std::ranges::find(list, key, keyField);
  if (found != list.end()) return *found;
  list.emplace_back().*keyField = key;
  return list.back();
}

}  // namespace ostrel
