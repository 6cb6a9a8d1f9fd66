// Keeps a data folder to one process at a time: two games writing the same saves would each undo
// what the other wrote.
#pragma once

#include <filesystem>
#include <string>

#include "engine/os/files.h"

namespace ostrel {

// Another process holds the folder.
class FolderInUse : public FileError {
 public:
  // `holder` is that process's id, empty when it has not said it.
  FolderInUse(const std::filesystem::path& folder, std::string holder);

  const std::filesystem::path& Folder() const { return _folder; }
  const std::string& Holder() const { return _holder; }

 private:
  std::filesystem::path _folder;
  std::string _holder;
};

class FolderLock {
 public:
  // Holds the folder until destroyed, or until the process ends however it ends. Throws
  // FolderInUse, naming the process that holds it, when another one does, and FileError when the
  // folder cannot be locked at all.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  static constexpr const char* kFileName = "in_use.lock";

 private:
  int _descriptor = -1;
};

}  // namespace ostrel
