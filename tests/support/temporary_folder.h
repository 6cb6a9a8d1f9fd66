// A folder of a test's own, removed with all its content afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ostrel {

// Owns one folder from construction to destruction. It cannot be copied, as the first copy to go
// would delete the folder under the other.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ostrel-XXXXXX";
    // mkdtemp writes the real name over the X's, so `_path` can be set only after it.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    _path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code, remove_all does not throw out of the destructor when a file cannot be
    // deleted.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace ostrel
