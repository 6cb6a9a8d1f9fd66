// Finds and fetches the raw files, sounds and movies, which are read straight from the disk.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/task.h"

namespace ostrel {

class RawResourceManager : public Singleton<RawResourceManager> {
 public:
  // The shipped file while those are in use and there is one; else where its download belongs,
  // whether it is there or not.
  std::filesystem::path GetFilePath(std::string_view assetBundleName) const;

  // Fetches those that are missing. Throws for a name that the catalogue does not list.
  Task<> Download(std::vector<std::string> assetBundleNameList, CancellationToken ct = {});
  Task<> Download(std::string assetBundleName, CancellationToken ct = {});

  // For a file that its reader has refused. No hash is checked on the way here, so a download that
  // arrived damaged would stay for good: it is reported like a damaged bundle, and fetched again
  // when next needed. A shipped file is left alone.
  Task<> DiscardDamaged(std::string assetBundleName);
};

}  // namespace ostrel
