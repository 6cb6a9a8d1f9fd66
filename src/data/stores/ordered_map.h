// A map that keeps its keys in the order in which they first came.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

namespace ostrel {

template <class Key, class Value>
class OrderedMap {
 public:
  // A known key keeps its place; a new one goes last, with a default value.
  Value& operator[](const Key& key) {
    const auto [place, isNew] = _places.try_emplace(key, _values.size());
    if (isNew) _values.emplace_back();
    return _values[place->second];
  }

  // A default value for an unknown key.
  template <class AnyKey>
  Value Get(const AnyKey& key) const {
    const auto place = _places.find(key);
    return place == _places.end() ? Value() : _values[place->second];
  }

  void Remove(const Key& key) {
    const auto removed = _places.extract(key);
    if (!removed) return;
    _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    for (auto& [otherKey, place] : _places) {
      if (place > removed.mapped()) --place;
    }
  }

  void Clear() {
    _places.clear();
    _values.clear();
  }

  const std::vector<Value>& Values() const { return _values; }

 private:
  std::map<Key, std::size_t, std::less<>> _places;
  std::vector<Value> _values;
};

}  // namespace ostrel
