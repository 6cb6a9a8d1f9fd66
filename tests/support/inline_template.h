// Templates written inside a test.
#pragma once

#include <map>
#include <string>

#include "engine/template/template.h"

namespace ostrel {

// Compiles `xml`, which needs a `path`, as "test/main.xml". `files` are further sources by name;
// "test/theme.xml" is the theme. Assets come from `assets`, if given.
AssetPtr<Template> CompileInline(const std::string& xml,
                                 std::map<std::string, std::string> files = {},
                                 const AssetResolver* assets = nullptr);

}  // namespace ostrel
