// Holds the archive that the table accessors read.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/master/master_data_archive.h"
#include "engine/core/bytes.h"
#include "engine/core/task.h"

namespace ostrel {

namespace MasterDataCache {

// The name of the archive among the shipped files and on the content server.
inline constexpr std::string_view kFileName = "all.bytes";

// Replaces the client's archive by the shipped or the downloaded one, unpacked on a worker thread.
// The old tables are gone from the start, also when the load fails.
Task<> LoadMasterData(bool isLoadFromResources);

// The same at once, on the calling thread.
void LoadAll(const std::filesystem::path& path);
void LoadAll(ByteView data);

// Whether any load has begun.
bool IsReady();

// The archive shipped with the game, unpacked at its first use; none when it cannot be read.
const MasterDataArchive* Shipped();

// The archive of the innermost `MasterDataScope` on this thread, or else the client's. Throws
// before the first load.
const MasterDataArchive& Current();

inline std::string_view Find(std::string_view key) {
  return Current().Find(key);
}
inline bool IsExists(std::string_view key) {
  return Current().IsExists(key);
}

}  // namespace MasterDataCache

// While it lives, every accessor used on this thread reads `archive`. This is how the server, which
// may share the client's process, uses the same tables and rules without touching the client's.
class MasterDataScope {
 public:
  explicit MasterDataScope(const MasterDataArchive& archive);
  ~MasterDataScope();

  MasterDataScope(const MasterDataScope&) = delete;
  MasterDataScope& operator=(const MasterDataScope&) = delete;

 private:
  const MasterDataArchive* _outer;
};

}  // namespace ostrel
