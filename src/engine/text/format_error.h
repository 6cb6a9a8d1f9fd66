// The error of a format string or a pattern that makes no sense.
#pragma once

#include <stdexcept>

namespace ostrel {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ostrel
