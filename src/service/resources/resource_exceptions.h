// The failures that are the resource runtime's own.
#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

namespace ostrel {

// A bundle does not match its hash, or is not where the lists say.
class AssetBundleHashException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The JSON cache file could not be read, and was deleted.
class LocalAssetVersionDataException : public std::runtime_error {
 public:
  explicit LocalAssetVersionDataException(std::exception_ptr cause)
      : std::runtime_error("the download cache could not be read"), exception(std::move(cause)) {}

  std::exception_ptr exception;
};

}  // namespace ostrel
