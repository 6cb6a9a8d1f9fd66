/*
 * Runs the download cache with its two stores, SQLite and JSON, against catalogues that the tests
 * write themselves. A test writes a catalogue, has Synchronise bring the stored rows into line
 * with it, and lets Download put a file in place and mark its row. That order matters, since
 * Download takes the file's content from the row that Synchronise made. Later tests put damaged
 * files, folders, links and oversized catalogues where the cache expects its own, and look at what
 * is kept, replaced or refused.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/json/json.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "service/core/gzip_util.h"
#include "service/resources/cache/asset_bundle_download_cache.h"
#include "service/resources/cache/version_data_table.h"
#include "service/resources/download_folder.h"
#include "service/resources/resource_exceptions.h"
#include "tests/fixtures/fresh_install.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

namespace Cache = AssetBundleDownloadCache;
using CryptoUtil::AssetBundleNameToHash;

class DownloadCacheTest : public EngineTest {
 protected:
  // Its file, as `Download` writes it, holds the hash.
  static AssetBundleData Entry(std::string_view name, std::string hash) {
    // The size is that of the hash text, because the hash itself serves as the file's content:
    // "1234" gives a size of 4.
    const int size = static_cast<int>(hash.size());
    return {AssetBundleNameToHash(name), std::move(hash), size, 1, 1};
  }

  static void WriteCatalog(std::vector<AssetBundleData> entries) {
    ReplaceFile(VynFilePath::GetLocalCatalogFilePath(),
                GZipUtil::Compress(AsBytes(ToJson(AssetBundleDataList{std::move(entries)}))));
  }

  static std::filesystem::path PathOf(std::string_view name) {
    return DownloadedFilePath(AssetBundleNameToHash(name));
  }

  static AssetBundleVersionData Row(std::string_view name) {
    return Cache::GetAssetBundleVersionDataList({AssetBundleNameToHash(name)}).at(0);
  }

  void Synchronise() { Await(Cache::UpdateVersionDataAndRemoveUnused(_type)); }

  // Needs a row from an earlier Synchronise. The file is written before the row is marked, so a
  // failure between the two leaves a file without a mark, not a mark without a file.
  void Download(std::string_view name) {
    CreateFolders(PathOf(name).parent_path());
    ReplaceFile(PathOf(name), AsBytes(Row(name).fileContentHash));
    Await(Cache::UpdateAssetBundleVersionFileAsDownloaded(Row(name)));
  }

  FreshInstall _install;
  DownloadCacheDBType _type = DownloadCacheDBType::SQLITE;
};

class EitherStoreTest : public DownloadCacheTest,
                        public testing::WithParamInterface<DownloadCacheDBType> {
 protected:
  EitherStoreTest() { _type = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(DownloadCache, EitherStoreTest,
                         testing::Values(DownloadCacheDBType::SQLITE, DownloadCacheDBType::JSON));

TEST_P(EitherStoreTest, FollowsTheCatalogueAndTheFiles) {
  WriteCatalog({Entry("kept", "1"), Entry("changed", "1"), Entry("lost", "1"), Entry("gone", "1"),
                Entry("emptied", "1"), Entry("halved", "1234"), Entry("grown", "1")});
  Synchronise();
  for (const char* name : {"kept", "changed", "lost", "gone", "emptied", "halved", "grown"}) {
    Download(name);
  }
  RemoveFile(PathOf("lost"));
  // A file that its write never reached whole, or that something else has added to.
  std::filesystem::resize_file(PathOf("emptied"), 0);
  // Two bytes of the four listed, while "grown" below gets two where one is listed: a size that is
  // off in either direction has to count as not downloaded.
  std::filesystem::resize_file(PathOf("halved"), 2);
  std::filesystem::resize_file(PathOf("grown"), 2);

  // "new" is listed twice with different hashes, and the second, "later", is the one the store
  // must hold.
  WriteCatalog({Entry("kept", "1"), Entry("changed", "2"), Entry("lost", "1"), Entry("new", "1"),
                Entry("new", "later"), Entry("emptied", "1"), Entry("halved", "1234"),
                Entry("grown", "1")});
  Synchronise();
  EXPECT_TRUE(Row("kept").IsDownloaded());
  for (const char* name : {"changed", "lost", "new", "emptied", "halved", "grown"})
    EXPECT_FALSE(Row(name).IsDownloaded()) << name;
  EXPECT_TRUE(Cache::IsMatchHash(AssetBundleNameToHash("new"), "later"));
  EXPECT_TRUE(FileExists(PathOf("changed")));
  // A bundle dropped from the catalogue loses its file but keeps its row.
  EXPECT_FALSE(FileExists(PathOf("gone")));
  EXPECT_TRUE(Cache::HasAssetVersionData(AssetBundleNameToHash("gone")));
  EXPECT_EQ(Row("kept").location, _type == DownloadCacheDBType::JSON ? 1 : 0);

  WriteCatalog({Entry("gone", "1")});
  Synchronise();
  // The kept row has the same hash as the new entry, but its file was removed, so it must not
  // still count as downloaded.
  EXPECT_FALSE(Row("gone").IsDownloaded());
}

TEST_P(EitherStoreTest, SurvivesAKillAtEveryFileOperation) {
  // The fault strikes one file operation later in each round. The loop ends with the round in
  // which it never fired, as the whole update then took fewer operations than the number tried.
  for (int operation = 1;; ++operation) {
    RemoveFolder(VynFilePath::GetLocalAssetBundleDir());
    VynFilePath::Init(true);
    WriteCatalog({Entry("kept", "1"), Entry("changed", "1"), Entry("gone", "1")});
    Synchronise();
    for (const char* name : {"kept", "changed", "gone"}) Download(name);
    WriteCatalog({Entry("kept", "1"), Entry("changed", "2"), Entry("new", "1")});

    bool hasFired = false;
    {
      // From the chosen operation on, file operations fail, as if the process had ended there. The
      // inner scope lifts the fault before the recovery below, and HasFired has to be read while
      // the fault still exists.
      const FileFault fault(operation, FileFault::kFromThenOn);
      try {
        Synchronise();
        for (const char* name : {"changed", "new"}) Download(name);
      } catch (const FileError&) {
      }
      hasFired = fault.HasFired();
    }

    SCOPED_TRACE(operation);
    Synchronise();
    EXPECT_TRUE(Row("kept").IsDownloaded());
    for (const char* name : {"changed", "new"}) {
      // A round with a fault may leave a bundle undownloaded; the round without one may not. In
      // both, a row marked as downloaded must match its file, so an old "1" under a new "2" fails.
      EXPECT_TRUE(Row(name).IsDownloaded() || hasFired);
      if (Row(name).IsDownloaded())
        EXPECT_EQ(ReadTextFile(PathOf(name)), Row(name).fileContentHash);
    }
    if (!hasFired) break;
  }
}

TEST_F(DownloadCacheTest, NamesFromTheServerCannotLeaveTheFolder) {
  const std::filesystem::path victim = _install.Folder() / "victim";
  ReplaceFile(victim, {});
  const AssetBundleVersionData row{"../../victim"};
  VersionDataTable(VynFilePath::GetLocalAssetBundleVersionDBPath()).Insert({&row, 1});
  ReplaceFile(VynFilePath::GetLocalAssetBundleVersionJsonPath(),
              AsBytes(R"({"data":[{"_assetBundleName":"../../victim"}]})"));
  // The last two bad names have the length of a proper one, 41 characters: 3 + 35 + 3, and 3 + 38.
  // What rules them out is thus their form, not their length.
  WriteCatalog({{"../escape"},
                {"/etc/passwd"},
                {"ab/" + std::string(35, '0') + "/.."},
                {"AB/" + std::string(38, '0')},
                Entry("sound", "1")});

  for (const auto type : {DownloadCacheDBType::SQLITE, DownloadCacheDBType::JSON}) {
    _type = type;
    Synchronise();
    // Bad entries are dropped and the good one is kept; the catalogue as a whole is not refused.
    EXPECT_EQ(Cache::Catalog()->size(), 1u);
    EXPECT_TRUE(FileExists(victim));
  }
}

TEST_F(DownloadCacheTest, ADamagedStoreStartsAgain) {
  WriteCatalog({Entry("a", "1")});
  ReplaceFile(VynFilePath::GetLocalAssetBundleVersionDBPath(), AsBytes(std::string(5000, 'x')));
  Synchronise();
  Download("a");

  _type = DownloadCacheDBType::JSON;
  ReplaceFile(VynFilePath::GetLocalAssetBundleVersionJsonPath(), AsBytes("{"));
  // The JSON store reports the damage once. The next call succeeds though the test has mended
  // nothing in between, so the failing call may not leave the broken text in the way.
  EXPECT_THROW(Synchronise(), LocalAssetVersionDataException);
  Synchronise();
  EXPECT_EQ(ReadTextFile(VynFilePath::GetLocalAssetBundleVersionJsonPath()),
            R"({"data":[{"_assetBundleName":"86/f7e437faa5a7fce15d1ddcb9eaeaea377667b8",)"
            R"("_fileContentHash":"1","_fileSize":1,"_location":1,"_streaming":1,"_status":0}]})");
}

// The cache can always be made again, whatever has taken the place of its file or of its folder.
TEST_F(DownloadCacheTest, WhatTakesThePlaceOfTheCacheGivesWayToANewOne) {
  const std::filesystem::path database = VynFilePath::GetLocalAssetBundleVersionDBPath();
  const std::filesystem::path folder = VynFilePath::GetLocalAssetBundleDir();
  WriteCatalog({Entry("a", "1")});
  Synchronise();
  Download("a");
  // Each pair is what to remove and where to put a file. The first turns the database's own path
  // into a folder, the second puts a file where the cache folder was, and the third does so after
  // the parent has gone too.
  for (const auto& [taken, inItsPlace] :
       {std::pair{database, database / "x"}, {folder, folder}, {folder.parent_path(), folder}}) {
    RemoveFolder(taken);
    CreateFolders(inItsPlace.parent_path());
    ReplaceFile(inItsPlace, AsBytes("not the cache's"));
    VynFilePath::Init(true);
    WriteCatalog({Entry("a", "1")});
    Synchronise();
    EXPECT_EQ(Row("a").status, AssetBundleDataStatus::NONE) << taken;
    Download("a");
    EXPECT_EQ(Row("a").status, AssetBundleDataStatus::DOWNALODED) << taken;
  }
}

// SQLite writes beside where a link leads, and in place through a second name: a link to a file
// outside, or to a device, in the place of the database or of its journal, and a second name of
// a file outside, all give way, and nothing outside is written.
TEST_F(DownloadCacheTest, NothingOutsideIsWrittenThroughTheDatabase) {
  namespace fs = std::filesystem;
  const fs::path database = VynFilePath::GetLocalAssetBundleVersionDBPath();
  const fs::path outside = _install.Folder() / "elsewhere" / "theirs.db";
  const auto linkTo = [](const fs::path& target, const fs::path& place) {
    fs::create_symlink(target, place);
  };
  const auto secondName = [](const fs::path& target, const fs::path& place) {
    fs::create_hard_link(target, place);
  };
  // The suffix picks what is replaced: an empty one is the database, "-wal" its write-ahead log.
  struct Case {
    std::string suffix;
    std::function<void(const fs::path&, const fs::path&)> make;
    bool toDevice = false;
  };
  const std::vector<Case> cases = {
      {"", linkTo}, {"-wal", linkTo}, {"", secondName}, {"-wal", secondName}, {"", linkTo, true}};
  WriteCatalog({Entry("a", "1")});
  for (const Case& taken : cases) {
    SCOPED_TRACE(taken.suffix + (taken.toDevice ? " to a device" : ""));
    Synchronise();
    Download("a");
    RemoveFolder(outside.parent_path());
    CreateFolders(outside.parent_path());
    // Empty, so that a byte written through the link shows in the size check below.
    ReplaceFile(outside, {});
    const fs::path place = database.string() + taken.suffix;
    RemoveFile(place);
    // A link to /dev/zero would lead SQLite to make its journal in /dev, so the device here is a
    // FIFO, which a read would wait on for good.
    if (taken.toDevice) {
      RemoveFile(outside);
      ASSERT_EQ(::mkfifo(outside.c_str(), 0600), 0);
    }
    taken.make(outside, place);
    Synchronise();
    // A journal that gives way costs nothing that the database itself still holds.
    if (taken.suffix.empty()) EXPECT_EQ(Row("a").status, AssetBundleDataStatus::NONE);
    Download("a");
    EXPECT_EQ(Row("a").status, AssetBundleDataStatus::DOWNALODED);
    if (!taken.toDevice) EXPECT_EQ(fs::file_size(outside), 0U);
    // SQLite names these files after the database it has opened, so they would turn up beside the
    // outside file if the link had been followed. symlink_status also finds a link that leads
    // nowhere.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
      EXPECT_FALSE(fs::exists(fs::symlink_status(outside.string() + journal))) << journal;
    }
  }
}

// A database that may not be written is no damage that a new one would mend: the failure names
// it and its cause, for the player to be told what to mend and where, in place of a failed
// transfer that blames the connection. Modes stop nobody who runs as root, so the check runs as
// nobody, in a process of its own.
TEST_F(DownloadCacheTest, ADatabaseThatMayNotBeWrittenIsNamedWithItsCause) {
  const std::filesystem::path database = VynFilePath::GetLocalAssetBundleVersionDBPath();
  WriteCatalog({Entry("a", "1")});
  Synchronise();
  const auto causeAsNobody = [&] {
    namespace fs = std::filesystem;
    // Opens the way for the other user: from the database's folder up to the install folder, each
    // gets mode 0755. Otherwise the failure could come from a folder that cannot be entered
    // instead of from the write.
    for (fs::path folder = database.parent_path(); folder != _install.Folder().parent_path();
         folder = folder.parent_path()) {
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec |
                                  fs::perms::others_exec | fs::perms::group_read |
                                  fs::perms::others_read);
    }
    // Matters when the tests do not run as root: the process then stays the owner of the folder
    // and would otherwise keep the right to write there.
    fs::permissions(database.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      std::error_code absent;
      fs::permissions(database.string() + suffix,
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                      absent);
    }
    constexpr uid_t kNobody = 65534;
    // The group goes first, as a process that has given up root may no longer change it.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(3);
    try {
      const AssetBundleVersionData row = AssetBundleVersionData::From(Entry("a", "2"));
      VersionDataTable(database).Update({&row, 1});
    } catch (const FileError& error) {
      std::fputs(error.what(), stderr);
      // The exit codes tell the outcomes apart: 0 is a denial that names the database, 1 another
      // FileError, 2 another exception, 3 a failed change of user, 4 an update that met no
      // failure.
      std::_Exit(error.GetCause() == FileError::Cause::kDenied && error.Path() == database ? 0 : 1);
    } catch (const std::exception& error) {
      std::fputs(error.what(), stderr);
      std::_Exit(2);
    }
    std::_Exit(4);
  };
  // The statement runs in a child process, so the change of user ends with it, but the modes it
  // set on disk outlast it.
  EXPECT_EXIT(causeAsNobody(), testing::ExitedWithCode(0), "assetBundleVersionData.db");
  // So that the folder can be removed by whoever runs the tests.
  std::filesystem::permissions(database.parent_path(), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

std::chrono::duration<double> ProcessorTime(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// A catalogue of more rows than the game takes, or longer as text, is refused whole, before its
// rows are made.
TEST_F(DownloadCacheTest, ACatalogueOfTooManyRowsOrTooLongIsRefused) {
  // One row over the limit. The second case below has a single row, whose hash alone fills the
  // text limit, so the JSON around it takes it over.
  std::vector<AssetBundleData> tooMany(kMostCatalogRows + 1);
  const std::pair<std::vector<AssetBundleData>, const char*> cases[] = {
      {tooMany, "the list is longer than its reader takes"},
      {{Entry("long", std::string(kMostCatalogTextBytes, '0'))}, "unpacks to more than"},
  };
  for (const auto& [entries, refusal] : cases) {
    WriteCatalog(entries);
    EXPECT_THAT([&] { Synchronise(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(refusal)));
  }
}

TEST_F(DownloadCacheTest, ALargeCatalogueCostsTheMainThreadNextToNothing) {
  std::vector<AssetBundleData> entries;
  for (int i = 0; i < static_cast<int>(kMostCatalogRows); ++i) {
    entries.push_back(Entry(std::to_string(i), "1"));
  }
  WriteCatalog(std::move(entries));

  const auto mainBefore = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
  const auto allBefore = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
  // Called twice: the first call fills an empty store, the second compares a full one with the
  // catalogue.
  Synchronise();
  Synchronise();
  const auto onMain = ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
  // The share of the calling thread in the time of the whole process: 5 ms of 1000 would be 0.005
  // and pass, 10 ms would not.
  EXPECT_LT(onMain / (ProcessorTime(CLOCK_PROCESS_CPUTIME_ID) - allBefore), 0.01);
  EXPECT_FALSE(Row(std::to_string(kMostCatalogRows - 1)).IsDownloaded());
}

}  // namespace
}  // namespace ostrel
