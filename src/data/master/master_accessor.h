// The three ways to read a table: as one file, one file per index, or one per pair of indexes.
//
//   const DtoPtr<DTOCard> card = MasterDataAccessor::card.Find(cardId);
//   for (const auto& step : MasterDataAccessor::cardExceed.All(cardId)) ...
//
// An accessor is only a key and a row type. Each file is parsed when first read and kept by the
// archive, so loading another archive renews every table. Reading a file that the archive lacks
// throws MasterDataError; ask `IsExists` first where that can be.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/master/dto.h"
#include "engine/json/json.h"

namespace ostrel {

// Finds rows by id. Of two rows with one id, the later counts.
class RowIndex {
 public:
  void Add(int id) { _entries.push_back({id, _entries.size()}); }
  void Finish();
  // The row's position in the file, or null.
  const std::size_t* Find(int id) const;

 private:
  struct Entry {
    int id;
    std::size_t position;
  };
  std::vector<Entry> _entries;
};

// One parsed file.
template <class T>
struct BaseMasterData {
  DtoVector<T> data;
  RowIndex index;
  OSTREL_FIELDS(BaseMasterData, data)

  static std::shared_ptr<const void> Parse(std::string_view json) {
    auto file = std::make_shared<BaseMasterData>();
    FromJsonInto(json, *file);
    for (const auto& row : file->data) file->index.Add(row->id);
    file->index.Finish();
    return file;
  }
};

class MasterTableKey {
 public:
  constexpr explicit MasterTableKey(std::string_view keyPath) : _keyPath(keyPath) {}

  constexpr std::string_view KeyPath() const { return _keyPath; }

 protected:
  std::string KeyOf(int first, int second) const;
  bool HasFile(int first, int second) const;
  std::shared_ptr<const void> Load(int first, int second,
                                   std::shared_ptr<const void> (*parse)(std::string_view)) const;
  [[noreturn]] void ThrowMissingRow(int first, int second, int id) const;

 private:
  std::string_view _keyPath;
};

template <class T>
class MasterTable : public MasterTableKey {
 public:
  using Row = T;
  using MasterTableKey::MasterTableKey;

 protected:
  DtoList<T> Rows(int first, int second) const {
    const auto file = File(first, second);
    return DtoList<T>({file, &file->data});
  }

  DtoPtr<T> RowOrNull(int first, int second, int id) const {
    const auto file = File(first, second);
    const std::size_t* position = file->index.Find(id);
    return position ? file->data[*position] : nullptr;
  }

  DtoPtr<T> RowOrThrow(int first, int second, int id) const {
    DtoPtr<T> row = RowOrNull(first, second, id);
    if (!row) ThrowMissingRow(first, second, id);
    return row;
  }

 private:
  std::shared_ptr<const BaseMasterData<T>> File(int first, int second) const {
    return std::static_pointer_cast<const BaseMasterData<T>>(
        Load(first, second, &BaseMasterData<T>::Parse));
  }
};

template <class T>
class BaseMasterDataAccessor : public MasterTable<T> {
 public:
  using MasterTable<T>::MasterTable;

  DtoList<T> All() const { return this->Rows(0, 0); }
  // Null when there is no such row.
  DtoPtr<T> Find(int id) const { return this->RowOrNull(0, 0, id); }
  // For a row that must be there: throws when it is not.
  DtoPtr<T> Get(int id) const { return this->RowOrThrow(0, 0, id); }
  bool IsExistsId(int id) const { return Find(id) != nullptr; }
  bool IsExists() const { return this->HasFile(0, 0); }
  std::string GetFilePath() const { return this->KeyOf(0, 0); }
};

template <class T>
class BaseSeqMasterDataAccessor : public MasterTable<T> {
 public:
  using MasterTable<T>::MasterTable;

  DtoList<T> All(int index) const { return this->Rows(index, 0); }
  // Throws when there is no such row.
  DtoPtr<T> Find(int index, int id) const { return this->RowOrThrow(index, 0, id); }
  bool IsExistsId(int index, int id) const { return this->RowOrNull(index, 0, id) != nullptr; }
  bool IsExists(int index) const { return this->HasFile(index, 0); }
  std::string GetFilePath(int index) const { return this->KeyOf(index, 0); }
};

template <class T>
class BaseMultiSeqMasterDataAccessor : public MasterTable<T> {
 public:
  using MasterTable<T>::MasterTable;

  DtoList<T> All(int dirIndex, int fileIndex) const { return this->Rows(dirIndex, fileIndex); }
  // Throws when there is no such row.
  DtoPtr<T> Find(int dirIndex, int fileIndex, int id) const {
    return this->RowOrThrow(dirIndex, fileIndex, id);
  }
  bool IsExists(int dirIndex, int fileIndex) const { return this->HasFile(dirIndex, fileIndex); }
  std::string GetFilePath(int dirIndex, int fileIndex) const {
    return this->KeyOf(dirIndex, fileIndex);
  }
};

// Each "…_tables.h" adds the accessors of its domain here.
namespace MasterDataAccessor {
// Drops every parsed table; the next read parses it again.
void Clear();
}  // namespace MasterDataAccessor

}  // namespace ostrel
