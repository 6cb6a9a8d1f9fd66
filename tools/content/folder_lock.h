// Makes a folder and keeps other builds, in this process or another, waiting until the scope ends.
#pragma once

#include <filesystem>

namespace ostrel::content {

class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _descriptor;
};

}  // namespace ostrel::content
