// Bytes as Base64 and as hex digits.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ostrel {

class Base64Error : public std::runtime_error {
 public:
  Base64Error() : std::runtime_error("the text is not valid Base64") {}
};

std::string ToBase64(ByteView bytes);
// Needs the padding, and skips white space.
Bytes FromBase64(std::string_view text);

// Lower case, two digits a byte.
std::string ToHex(ByteView bytes);

}  // namespace ostrel
