// A list and a map that tell their subscribers of each change, after it has been made.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/signal.h"

namespace ostrel {

// In each change the specific signal goes out before countChanged.
template <class T>
class ObservableList {
 public:
  const std::vector<T>& Items() const { return _items; }
  int Count() const { return static_cast<int>(_items.size()); }
  bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

  // Taken by value, so the signal's argument stays valid even if a subscriber changes the list.
  void Add(T item) {
    _items.push_back(item);
    added.Emit(item);
    // Counted after `added` has gone out, so it includes what subscribers changed meanwhile.
    countChanged.Emit(Count());
  }

  // Removes the first equal item, and returns whether there was one.
  bool Remove(T item) {
    // `item` is a copy, so Remove(list.Items()[0]) still has a value to emit after the erase.
    const auto place = std::ranges::find(_items, item);
    if (place == _items.end()) return false;
    _items.erase(place);
    removed.Emit(item);
    countChanged.Emit(Count());
    return true;
  }

  void Clear() {
    // `cleared` goes out even for an empty list, but countChanged only when the count really
    // changed.
    const bool hadItems = !_items.empty();
    _items.clear();
    cleared.Emit();
    if (hadItems) countChanged.Emit(0);
  }

  Signal<T> added;
  Signal<T> removed;
  Signal<> cleared;
  Signal<int> countChanged;

 private:
  std::vector<T> _items;
};

template <class Key, class T>
class ObservableMap {
 public:
  const std::map<Key, T>& Items() const { return _items; }
  int Count() const { return static_cast<int>(_items.size()); }
  bool Contains(const Key& key) const { return _items.contains(key); }

  void Set(Key key, T value) {
    // insert_or_assign gives false when the key was there: its value is overwritten and the count
    // stays. Setting key 3 twice emits `added`, then `replaced`.
    if (!_items.insert_or_assign(key, value).second) return replaced.Emit(key, value);
    added.Emit(key, value);
    countChanged.Emit(Count());
  }

  // Returns whether the key was there.
  bool Remove(const Key& key) {
    // Takes the node out whole, so key and value live until both signals have gone out, even if
    // `key` refers to the map's own key.
    const auto entry = _items.extract(key);
    if (!entry) return false;
    removed.Emit(entry.key(), entry.mapped());
    countChanged.Emit(Count());
    return true;
  }

  void Clear() {
    const bool hadItems = !_items.empty();
    _items.clear();
    cleared.Emit();
    if (hadItems) countChanged.Emit(0);
  }

  Signal<Key, T> added;
  // Carries the new value, not the one it replaced.
  Signal<Key, T> replaced;
  Signal<Key, T> removed;
  Signal<> cleared;
  Signal<int> countChanged;

 private:
  std::map<Key, T> _items;
};

}  // namespace ostrel
