// A warning that is given only the first time for its key, as for a picture that fails wherever
// it is shown.
#pragma once

#include <string_view>

namespace ostrel {

void ReportWarningOnce(std::string_view key, std::string_view message);

}  // namespace ostrel
