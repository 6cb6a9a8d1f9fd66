// The base of the stores that keep their rows apart by event.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/api/models/base_model.h"
#include "data/stores/ordered_map.h"

namespace ostrel {

// `kMasterId` is the field by which GetByMasterId finds a row. Without one it finds nothing.
template <class Model, int Model::* kMasterId = nullptr>
class BaseEventLocalData {
 public:
  virtual ~BaseEventLocalData() = default;

  // `clear` drops the rows of every event. A row without an id or an event stops the merge.
  virtual void Update(const Rows<Model>& list, bool clear) {
    if (clear) {
      _idMap.clear();
      _masterIdMap.clear();
    }
    if (list.empty()) return;
    for (const Row<Model>& row : list) {
      if (row->id.empty() || row->eventId == 0) return;
      _idMap[row->eventId][row->id] = row;
    }
    CreateMasterIdMap();
  }

  void Merge(const Rows<Model>& list) { Update(list, false); }
  void Replace(const Rows<Model>& list) { Update(list, true); }

  std::map<int, Rows<Model>> All() const {
    std::map<int, Rows<Model>> all;
    for (const auto& [eventId, rows] : _idMap) all[eventId] = rows.Values();
    return all;
  }

  Rows<Model> All(int eventId) const {
    const auto event = _idMap.find(eventId);
    return event == _idMap.end() ? Rows<Model>() : event->second.Values();
  }

  Row<Model> GetById(int eventId, std::string_view id) const {
    const auto event = _idMap.find(eventId);
    return event == _idMap.end() ? nullptr : event->second.Get(id);
  }

  Row<Model> GetByMasterId(int eventId, int masterId) {
    if (_masterIdMap.empty()) CreateMasterIdMap();
    const auto found = _masterIdMap.find({eventId, masterId});
    return found == _masterIdMap.end() ? nullptr : found->second;
  }

 private:
  void CreateMasterIdMap() {
    _masterIdMap.clear();
    if constexpr (kMasterId != nullptr) {
      for (const auto& [eventId, rows] : _idMap) {
        for (const Row<Model>& row : rows.Values())
          _masterIdMap[{eventId, (*row).*kMasterId}] = row;
      }
    }
  }

  std::map<int, OrderedMap<std::string, Row<Model>>> _idMap;
  std::map<std::pair<int, int>, Row<Model>> _masterIdMap;
};

}  // namespace ostrel
