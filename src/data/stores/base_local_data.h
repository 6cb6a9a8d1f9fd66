// The base of most stores: rows by their server id, in the order in which they first came.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/api/models/base_model.h"
#include "data/stores/ordered_map.h"
#include "data/stores/row_list.h"
#include "data/stores/server_obverver.h"

namespace ostrel {

// `kMasterId` is the field by which GetByMasterId finds a row. Without one it finds nothing.
template <class Model, int Model::* kMasterId = nullptr>
class BaseLocalData {
 public:
  virtual ~BaseLocalData() = default;

  // A row without an id stops the merge. The rows before it are kept, but All and GetByMasterId
  // may not show them until the next change.
  virtual void Update(const Rows<Model>& list, bool clear) {
    if (clear) {
      _idMap.Clear();
      DropCaches();
    }
    if (list.empty()) return;
    for (const Row<Model>& row : list) {
      if (row->id.empty()) return;
      _idMap[row->id] = row;
    }
    DropCaches();
    CreateMasterIdMap();
  }

  void Merge(const Rows<Model>& list) { Update(list, false); }
  void Replace(const Rows<Model>& list) { Update(list, true); }

  void RemoveById(const std::string& id) { RemoveByIds({&id, 1}); }

  void RemoveByIds(std::span<const std::string> ids) {
    for (const std::string& id : ids) _idMap.Remove(id);
    DropCaches();
  }

  void RemoveByData(const Rows<Model>& removeList) {
    for (const Row<Model>& row : removeList) _idMap.Remove(row->id);
    DropCaches();
  }

  RowList<Model> All() {
    if (!_list) _list.emplace(_idMap.Values());
    return *_list;
  }

  // Null when there is no such row.
  Row<Model> GetById(std::string_view id) const { return _idMap.Get(id); }

  // Null when there is no such row; the last one when there are several.
  Row<Model> GetByMasterId(int masterId) {
    if (_masterIdMap.empty()) CreateMasterIdMap();
    const auto found = _masterIdMap.find(masterId);
    return found == _masterIdMap.end() ? nullptr : found->second;
  }

 protected:
  virtual void CreateMasterIdMap() {
    if constexpr (kMasterId != nullptr) {
      for (const Row<Model>& row : All()) AddMasterIdMap((*row).*kMasterId, row);
    }
  }

  void AddMasterIdMap(int masterId, const Row<Model>& data) { _masterIdMap[masterId] = data; }

  Row<Model> First() {
    const RowList<Model> rows = All();
    return rows.empty() ? nullptr : rows[0];
  }

  template <class Predicate>
  Row<Model> FirstWhere(Predicate matches) {
    for (const Row<Model>& row : All()) {
      if (matches(*row)) return row;
    }
    return nullptr;
  }

 private:
  void DropCaches() {
    _list.reset();
    _masterIdMap.clear();
  }

  OrderedMap<std::string, Row<Model>> _idMap;
  std::unordered_map<int, Row<Model>> _masterIdMap;
  std::optional<RowList<Model>> _list;
};

// A store that publishes every list it receives, even an empty one.
template <class Model, int Model::* kMasterId = nullptr>
class PublishingLocalData : public BaseLocalData<Model, kMasterId> {
 public:
  void Update(const Rows<Model>& list, bool clear) override {
    BaseLocalData<Model, kMasterId>::Update(list, clear);
    ServerObverver::Updates<Model>::UpdateSubject.Emit(list);
  }
};

}  // namespace ostrel
