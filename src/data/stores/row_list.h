// The rows of a store at one moment. Copies are cheap, and later merges leave them alone.
#pragma once

#include <cstddef>
#include <memory>

#include "data/api/models/base_model.h"

namespace ostrel {

template <class Model>
class RowList {
 public:
  explicit RowList(Rows<Model> rows)
      : _rows(std::make_shared<const Rows<Model>>(std::move(rows))) {}

  auto begin() const { return _rows->begin(); }
  auto end() const { return _rows->end(); }
  std::size_t size() const { return _rows->size(); }
  bool empty() const { return _rows->empty(); }
  const Row<Model>& operator[](std::size_t index) const { return _rows->at(index); }

  // A list of the caller's own, to sort or filter.
  Rows<Model> ToVector() const { return *_rows; }

 private:
  std::shared_ptr<const Rows<Model>> _rows;
};

}  // namespace ostrel
