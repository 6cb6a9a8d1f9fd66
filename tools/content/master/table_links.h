// Checks that every id in the master tables leads somewhere.
#pragma once

#include <map>
#include <string_view>

#include "tools/content/master/table_source.h"

namespace ostrel::content {

// All tables, by key path.
using SourceTables = std::map<std::string_view, SourceTable>;

// Throws ContentError at the first id without a row, and at the first row without a file that the
// game reads for it. An id of 0 means "none" and always passes.
void CheckLinks(const SourceTables& tables);

}  // namespace ostrel::content
