// Keeps a data folder to one process at a time: two games writing the same saves would each undo
// what the other wrote.
#pragma once

#include <filesystem>

namespace ostrel {

class FolderLock {
 public:
  // Holds the folder until destroyed, or until the process ends however it ends. Throws FileError,
  // naming the process that holds it, when another one does.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  static constexpr const char* kFileName = "in_use.lock";

 private:
  int _descriptor = -1;
};

}  // namespace ostrel
