/*
 * Keeps build products under objects/, named by the SHA-1 of their bytes, and job records under
 * jobs/, in a folder for each job key. FindOrRun goes through a key's records until one still
 * matches the sources and has its objects in place; failing that, it runs the job and records it.
 * Only hashes tie the two halves together: Prune removes objects without touching records, and a
 * record whose objects are gone is passed over.
 */
#include "tools/content/build_cache.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/json/json.h"
#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "tools/content/folder_lock.h"
#include "tools/content/source_tree.h"

namespace ostrel::content {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::days kObjectLifetime{30};
constexpr std::size_t kRecordsPerJob = 16;

// The hash "ab12cd" lands in ab/12cd, which spreads the entries over many small folders. Job keys
// go through here too, and substr(2) throws for fewer than two characters.
fs::path FannedOut(const fs::path& folder, const std::string& hash) {
  return folder / hash.substr(0, 2) / hash.substr(2);
}

// Others see the whole file or none. It is not synced: a cache can be made again, and a file that a
// power cut left short is noticed.
void Publish(const fs::path& path, ByteView bytes) {
  fs::create_directories(path.parent_path());
  // The thread's id keeps two writers of one path on separate drafts, and a draft beside its
  // target is on the same file system, as the rename requires.
  const fs::path draft = fmt::format("{}.{}", path.string(), gettid());
  std::ofstream file(draft, std::ios::binary);
  file << AsText(bytes);
  file.close();
  // Closing flushes what is still buffered, so a full disk may show only here. Throwing before the
  // rename leaves the file at `path` as it was.
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", draft.string()));
  // Output folders link to objects, and an edit there must not reach the cache.
  fs::permissions(draft, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::rename(draft, path);
}

std::vector<fs::directory_entry> NewestFirst(const fs::path& folder) {
  std::vector<fs::directory_entry> files(fs::directory_iterator(folder), {});
  std::ranges::sort(files, std::greater(), [](const auto& file) { return file.last_write_time(); });
  return files;
}

std::optional<JobRecord> ReadRecord(const fs::path& file) {
  try {
    return FromJson<JobRecord>(ReadTextFile(file));
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

fs::path BuildCache::DefaultFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = cache && *cache ? cache : fs::path(home ? home : ".") / ".cache";
  return base / "ostrel" / "content";
}

std::string BuildCache::StoreObject(ByteView bytes) const {
  std::string hash = CryptoUtil::Sha1(bytes);
  if (!HasObject(hash, std::ssize(bytes))) Publish(ObjectPath(hash), bytes);
  return hash;
}

fs::path BuildCache::ObjectPath(const std::string& hash) const {
  return FannedOut(_folder / "objects", hash);
}

JobRecord BuildCache::FindOrRun(const std::string& key, const SourceTree& sources,
                                const std::function<JobRecord()>& run) const {
  const fs::path folder = FannedOut(_folder / "jobs", key);
  const FolderLock lock(folder);
  const std::vector<fs::directory_entry> files = NewestFirst(folder);
  for (const fs::directory_entry& file : files) {
    std::optional<JobRecord> record = ReadRecord(file);
    if (record && IsUsable(*record, sources)) return std::move(*record);
  }

  JobRecord record = run();
  // With 16 records the oldest goes and the new one makes 16 again. This waits until `run` has
  // returned, so a job that throws costs no record.
  if (files.size() >= kRecordsPerJob) fs::remove(files.back());
  const std::string text = ToJson(record);
  Publish(folder / CryptoUtil::Sha1(text), AsBytes(text));
  return record;
}

void BuildCache::Prune() const {
  using Clock = std::chrono::system_clock;
  const std::time_t limit = Clock::to_time_t(Clock::now() - kObjectLifetime);

  // Looking at every object takes a while, so it is done once a day.
  const fs::path mark = _folder / "pruned";
  std::error_code isMissing;
  const fs::file_time_type yesterday = fs::file_time_type::clock::now() - std::chrono::days(1);
  // A missing mark yields the earliest possible time, so a new cache is looked through at once.
  if (fs::last_write_time(mark, isMissing) > yesterday) return;
  // Marked before the walk, so that a build starting meanwhile returns above.
  Publish(mark, {});

  const fs::path folder = _folder / "objects";
  for (const std::string& object : ListFilesBelow(folder)) {
    const fs::path path = folder / object;
    // The change time moves whenever a link is made or removed.
    struct stat facts{};
    // One link means that only the cache's own name is left. If the last output link went 10 days
    // ago, that moved the change time, and the object stays for 20 more.
    if (stat(path.c_str(), &facts) == 0 && facts.st_nlink == 1 && facts.st_ctime < limit) {
      fs::remove(path);
    }
  }
}

bool BuildCache::HasObject(const std::string& hash, std::int64_t size) const {
  std::error_code isMissing;
  // On failure file_size gives the largest unsigned value, which cmp_equal does not convert to -1,
  // so a missing object matches no size.
  return std::cmp_equal(fs::file_size(ObjectPath(hash), isMissing), size);
}

bool BuildCache::IsUsable(const JobRecord& record, const SourceTree& sources) const {
  const auto isUnchanged = [&](const JobInput& input) {
    return sources.HashOf(input.path) == input.hash;
  };
  const auto isStored = [&](const Product& product) {
    return HasObject(product.hash, product.size) && HasObject(product.storedHash, product.size);
  };
  return std::ranges::all_of(record.inputs, isUnchanged) &&
         std::ranges::all_of(record.products, isStored);
}

}  // namespace ostrel::content
