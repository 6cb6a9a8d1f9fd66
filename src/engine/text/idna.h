// Internationalised domain names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// "例え.jp" becomes "xn--r8jz45g.jp". Nothing for a name that is not valid.
std::optional<std::string> DomainToAscii(std::string_view domain);

}  // namespace ostrel
