// Lists every master table, for the tools that build and check them.
#pragma once

#include <span>
#include <string_view>

#include "engine/json/json_type.h"

namespace ostrel {

struct MasterTableInfo {
  // Holds "{0}" when there is a file per index, and "{1}" too when there is one per pair.
  std::string_view keyPath;
  const JsonType* rowType = nullptr;
};

std::span<const MasterTableInfo> AllMasterTables();

}  // namespace ostrel
