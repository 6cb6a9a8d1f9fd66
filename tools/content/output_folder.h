// The folder that a build fills. Its files are links to the cache's objects, so they cost no space.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/content/folder_lock.h"

namespace ostrel::content {

class BuildCache;

// Each file's path below the output folder, and the hash of the object that it holds.
using OutputListing = std::map<std::string, std::string>;

class OutputFolder {
 public:
  // Refuses a folder that holds files but was not made by this tool, since a build removes
  // everything that it did not make.
  explicit OutputFolder(std::filesystem::path folder);

  // Whether it was last filled from these inputs, and has lost no file since.
  bool IsBuiltFrom(const std::string& inputs) const;

  void Fill(const OutputListing& listing, const BuildCache& cache, const std::string& inputs);

 private:
  void RemoveAllBut(const OutputListing& listing) const;

  std::filesystem::path _folder;
  FolderLock _lock;
  std::vector<std::string> _files;
};

}  // namespace ostrel::content
