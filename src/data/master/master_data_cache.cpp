/*
 * Decides which archive the table accessors read. A scope's archive, set per thread, goes before
 * the client's, which is shared by the whole process and replaced by each load. A load fills a new
 * archive object rather than changing the old one. The shipped archive is kept apart and read only
 * through `Shipped`.
 */
#include "data/master/master_data_cache.h"

#include <utility>

#include "engine/asset/content_layout.h"
#include "engine/core/process_state.h"
#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "service/core/vyn_file_path.h"

namespace ostrel {
namespace {

// The client's archive, used on the main thread only.
std::shared_ptr<const MasterDataArchive> clientArchive;
std::shared_ptr<const MasterDataArchive> shippedArchive;
thread_local const MasterDataArchive* scopedArchive = nullptr;

// The next run loads the tables of its own install.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] {
  clientArchive = nullptr;
  shippedArchive = nullptr;
});

}  // namespace

Task<> MasterDataCache::LoadMasterData(bool isLoadFromResources) {
  const std::filesystem::path path = isLoadFromResources
                                         ? ContentLayout::OfThisBuild().Shipped() / kFileName
                                         : VynFilePath::GetLocalMasterDataFilePath();
  // The worker fills an archive that nobody else sees; until it is done there are no tables.
  const auto placeholder = std::make_shared<const MasterDataArchive>();
  // Not null, so `IsReady` already holds during the load, and a read finds an empty archive. It
  // also marks this load for the comparison below.
  clientArchive = placeholder;
  const auto loaded = std::make_shared<MasterDataArchive>();
  // The error comes back as a value, so that the archive can be put in place before it is thrown.
  // The lambda holds its own copies of the pointer and path.
  const std::exception_ptr error = co_await RunOnWorker([loaded, path]() -> std::exception_ptr {
    try {
      loaded->Unpack(ReadFile(path));
      return nullptr;
    } catch (...) {
      return std::current_exception();
    }
  });

  // A load that began meanwhile has the last word.
  if (clientArchive == placeholder) clientArchive = loaded;
  if (error) std::rethrow_exception(error);
}

void MasterDataCache::LoadAll(const std::filesystem::path& path) {
  LoadAll(ReadFile(path));
}

void MasterDataCache::LoadAll(ByteView data) {
  const auto archive = std::make_shared<MasterDataArchive>();
  // Installed before unpacking, so if that throws, the old tables are gone and the records read so
  // far remain.
  clientArchive = archive;
  archive->Unpack(data);
}

bool MasterDataCache::IsReady() {
  return scopedArchive != nullptr || clientArchive != nullptr;
}

const MasterDataArchive* MasterDataCache::Shipped() {
  if (!shippedArchive) {
    const auto archive = std::make_shared<MasterDataArchive>();
    try {
      archive->Unpack(ReadFile(ContentLayout::OfThisBuild().Shipped() / kFileName));
    } catch (const std::exception&) {
      // Nothing is stored on failure, so the next call tries the file again.
      return nullptr;
    }
    shippedArchive = archive;
  }
  return shippedArchive.get();
}

const MasterDataArchive& MasterDataCache::Current() {
  if (!IsReady()) throw MasterDataError("No master data has been loaded");
  return scopedArchive ? *scopedArchive : *clientArchive;
}

// Remembers the archive in force, so scopes nest: a scope for B inside one for A reads B, and its
// end brings A back. They must end in reverse order, on the thread that made them. The archive is
// not owned and must outlive the scope.
MasterDataScope::MasterDataScope(const MasterDataArchive& archive)
    : _outer(std::exchange(scopedArchive, &archive)) {}

MasterDataScope::~MasterDataScope() {
  scopedArchive = _outer;
}

}  // namespace ostrel
