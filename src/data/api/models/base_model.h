// What all rows of server data have in common.
//
// In every model the field names are the JSON keys, odd spellings included, and a text whose name
// ends in "At" is a server time, "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/record.h"

namespace ostrel {

// Rows are shared between the answer that brought them, the stores and the screens. A merge
// replaces a row, and whoever holds the old one keeps it.
template <class Model>
using Row = std::shared_ptr<Model>;
template <class Model>
using Rows = std::vector<Row<Model>>;

template <class Model>
Row<Model> MakeRow(Model model) {
  return std::make_shared<Model>(std::move(model));
}

struct BaseModel {
  std::string id;  // The stores merge rows by it.
  OSTREL_FIELDS(BaseModel, id)
};

struct BaseEventModel : BaseModel {
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(BaseEventModel, BaseModel, eventId)
};

}  // namespace ostrel
