// Turns the sources of all tables into the records of the archive: JSON by key.
#pragma once

#include <map>
#include <string>

#include "tools/content/master/table_source.h"

namespace ostrel::content {

// `sources` holds the text of each ".table" file by its path. Throws ContentError.
std::map<std::string, std::string> BuildMasterRecords(std::map<std::string, std::string> sources,
                                                      const TextReader& readText);

}  // namespace ostrel::content
