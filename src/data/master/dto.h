// The base of all master rows, and how rows and lists of them are held.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/json/record.h"

namespace ostrel {

// Throughout the tables: a field that ends in "At" is a server time, "yyyy-MM-dd HH:mm:ss"; a flag
// is 0 or 1; `rewards` is a reward string; ids in one text are joined by "|".
struct BaseDto {
  int id = 0;
  OSTREL_FIELDS(BaseDto, id)
};

// A row stays valid for its holder, also after another archive was loaded.
template <class T>
using DtoPtr = std::shared_ptr<const T>;

template <class T>
using DtoVector = std::vector<DtoPtr<T>>;

// The rows of one table file in file order. Copies share the rows and keep them alive.
template <class T>
class DtoList {
 public:
  explicit DtoList(std::shared_ptr<const DtoVector<T>> rows) : _rows(std::move(rows)) {}

  auto begin() const { return _rows->begin(); }
  auto end() const { return _rows->end(); }
  std::size_t size() const { return _rows->size(); }
  bool empty() const { return _rows->empty(); }

  // These throw std::out_of_range when there is no such row.
  DtoPtr<T> operator[](std::size_t position) const { return _rows->at(position); }
  DtoPtr<T> front() const { return (*this)[0]; }
  DtoPtr<T> back() const { return (*this)[size() - 1]; }

  // Null when no row passes `test`, which takes a `const T&`.
  template <class Test>
  DtoPtr<T> First(Test test) const {
    for (const auto& row : *_rows) {
      if (test(*row)) return row;
    }
    return nullptr;
  }

  template <class Test>
  DtoVector<T> Where(Test test) const {
    DtoVector<T> rows;
    for (const auto& row : *_rows) {
      if (test(*row)) rows.push_back(row);
    }
    return rows;
  }

  DtoVector<T> ToVector() const { return *_rows; }

 private:
  std::shared_ptr<const DtoVector<T>> _rows;
};

}  // namespace ostrel
