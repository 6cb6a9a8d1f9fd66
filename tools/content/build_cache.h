// Built products by the hash of their bytes, and records of the jobs that made them. Presets and
// checkouts share one cache, and may use it at the same time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/bytes.h"
#include "tools/content/product.h"

namespace ostrel::content {

class SourceTree;

class BuildCache {
 public:
  explicit BuildCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // In the user's cache folder.
  static std::filesystem::path DefaultFolder();

  // Returns the SHA-1 of the bytes, which names the object.
  std::string StoreObject(ByteView bytes) const;
  std::filesystem::path ObjectPath(const std::string& hash) const;

  // The record of an earlier run of the job `key` that read what `sources` now holds; otherwise
  // what `run` returns, which is remembered. A build that wants the same job meanwhile waits.
  JobRecord FindOrRun(const std::string& key, const SourceTree& sources,
                      const std::function<JobRecord()>& run) const;

  // Removes the objects that no output folder has linked to for a month.
  void Prune() const;

 private:
  bool HasObject(const std::string& hash, std::int64_t size) const;
  bool IsUsable(const JobRecord& record, const SourceTree& sources) const;

  std::filesystem::path _folder;
};

}  // namespace ostrel::content
