// A saved record that is lost: neither its file nor its backup can be read.
#pragma once

#include <stdexcept>

namespace ostrel {

class LocalSaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ostrel
