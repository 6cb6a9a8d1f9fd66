#include "engine/os/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/os/file_fault.h"
#include "engine/os/folders.h"
#include "tests/support/temporary_folder.h"

namespace ostrel {
namespace {

TEST(Files, AFailedReplacementKeepsTheOldContentAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  ReplaceFile(folder / "a", AsBytes("old"));
  int failures = 0;
  for (int operation = 1;; ++operation) {
    try {
      const FileFault fault(operation, FileFault::kFromThenOn);
      ReplaceFile(folder / "a", AsBytes("new"));
      break;
    } catch (const FileError&) {
      ++failures;
    }
    EXPECT_EQ(ReadTextFile(folder / "a"), "old");
  }
  EXPECT_EQ(failures, 4);
  EXPECT_EQ(ReadTextFile(folder / "a"), "new");
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

TEST(Files, WhatAKilledProcessWasWritingIsRemoved) {
  const TemporaryFolder folder;
  CreateFolders(folder / "inner");
  ReplaceFile(folder / "inner/a", AsBytes("old"));
  const FileReplacement neverCommitted(folder / "inner/a");
  ASSERT_EQ(ListFilesBelow(folder.Path()).size(), 2u);

  RemoveAbandonedReplacements(folder.Path());
  EXPECT_THAT(ListFilesBelow(folder.Path()), testing::ElementsAre("inner/a"));
}

TEST(Files, ErrorsNameTheFile) {
  const TemporaryFolder folder;
  EXPECT_THAT([&] { ReadFile(folder / "missing"); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("missing")));
  EXPECT_THROW(ReadFile(folder.Path()), FileError);
  EXPECT_THROW(ReplaceFile(folder / "missing/a", {}), FileError);
  EXPECT_NO_THROW(RemoveFile(folder / "missing"));
}

// A huge file, sparse here so that it costs no disk, is damaged data: it is refused before any of
// it is held, whatever limit the reader sets, and a file that just fits is read whole.
TEST(Files, AFileLongerThanAnyOfTheGamesIsRefusedUnread) {
  const TemporaryFolder folder;
  const auto sparse = [&](const char* name, std::uintmax_t size) {
    ReplaceFile(folder / name, {});
    std::filesystem::resize_file(folder / name, size);
    return folder / name;
  };
  const auto causeOf = [](auto read) {
    try {
      read();
    } catch (const FileError& error) {
      return error.GetCause();
    }
    return FileError::Cause::kOther;
  };
  for (const std::uintmax_t size : {std::uintmax_t{2} << 30, std::uintmax_t{4} << 30,
                                    std::uintmax_t{kMostWholeFileBytes} + 1}) {
    const auto file = sparse("huge", size);
    EXPECT_EQ(causeOf([&] { ReadFile(file); }), FileError::Cause::kTooLong) << size;
    EXPECT_EQ(causeOf([&] { ReadTextFile(file); }), FileError::Cause::kTooLong) << size;
  }
  const auto file = sparse("small", 1000);
  EXPECT_EQ(causeOf([&] { ReadFile(file, 999); }), FileError::Cause::kTooLong);
  EXPECT_EQ(ReadFile(file, 1000).size(), 1000u);
  EXPECT_THAT([&] { ReadFile(file, 10); },
              testing::ThrowsMessage<FileError>(testing::HasSubstr("small")));
}

// A data folder named by mistake holds the user's own files, and links out of it: only what the
// caller names there is closed, and nothing inside a folder that it names, which the user may
// have put there.
TEST(Files, OnlyTheOwnersOwnPlacesAreClosedAndNothingThroughALink) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  const TemporaryFolder folder;
  const auto file = [](const fs::path& path, unsigned mode) {
    ReplaceFile(path, AsBytes("x"));
    fs::permissions(path, fs::perms(mode));
  };
  const auto makeFolder = [](const fs::path& path, unsigned mode) {
    CreateFolders(path);
    fs::permissions(path, fs::perms(mode));
  };
  // The user's, beside the game's.
  file(folder / "script", 0755);
  makeFolder(folder / "shared", 02775);
  file(folder / "shared/notes", 0664);
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  // The game's, as an older version made them: a hard link and a FIFO among them, a link to a
  // folder outside, and a folder that was closed before.
  file(folder / "settings.json", 0644);
  makeFolder(folder / "Database", 0755);
  file(folder / "Database/save", 0644);
  makeFolder(folder / "Database/inner", 0775);
  file(folder / "Database/inner/save", 0666);
  file(outside / "linked", 0644);
  fs::create_hard_link(outside / "linked", folder / "Database/linked");
  ASSERT_EQ(::mkfifo((folder / "Database/pipe").c_str(), 0644), 0);
  file(outside / "pointed", 0644);
  fs::create_symlink(outside / "pointed", folder / "Database/link");
  makeFolder(outside / "Local/Download", 0755);
  fs::create_symlink(outside / "Local", folder / "Local");
  makeFolder(folder / "closed", 0700);
  file(folder / "closed/save", 0644);
  fs::permissions(folder.Path(), fs::perms(0755));

  const fs::path places[] = {"settings.json", "Database", "Local/Download",
                             "closed",        "missing",  "pipe"};
  KeepToOwner(folder.Path(), places);
  const struct {
    fs::path path;
    unsigned after;
  } kCases[] = {
      {folder.Path(), 0755},
      {folder / "script", 0755},
      {folder / "shared", 02775},
      {folder / "shared/notes", 0664},
      {folder / "pipe", 0644},
      {folder / "settings.json", 0600},
      {folder / "Database", 0700},
      {folder / "Database/save", 0644},
      {folder / "Database/inner", 0775},
      {folder / "Database/inner/save", 0666},
      {outside / "linked", 0644},
      {folder / "Database/pipe", 0644},
      {outside / "pointed", 0644},
      {outside / "Local/Download", 0755},
      {folder / "closed/save", 0644},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(fs::symlink_status(each.path).permissions(), fs::perms(each.after)) << each.path;
  }
}

// The data folder is named by whoever starts the game and may be a link; below it, only a regular
// file is read, and a FIFO is refused rather than waited on. A file with other names is read, but
// never written in place.
TEST(Files, BelowTheDataFolderNothingButTheGamesOwnFilesIsOpened) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  const TemporaryFolder real;
  fs::create_symlink(real.Path(), outside / "data");
  SetPersistentDataFolder(outside / "data");
  const fs::path data = PersistentDataFolder();
  ReplaceFile(data / "own", AsBytes("own"));
  ReplaceFile(outside / "theirs", AsBytes("theirs"));
  CreateFolders(outside / "their-folder");
  fs::create_symlink(outside / "theirs", data / "link");
  fs::create_hard_link(outside / "theirs", data / "hard-link");
  fs::create_symlink(outside / "their-folder", data / "Database");
  ASSERT_EQ(::mkfifo((data / "pipe").c_str(), 0600), 0);

  EXPECT_EQ(ReadTextFile(data / "own"), "own");
  EXPECT_EQ(ReadTextFile(outside / "theirs"), "theirs");
  EXPECT_EQ(ReadTextFile(data / "hard-link"), "theirs");
  EXPECT_THROW(FileAppender(data / "hard-link"), FileError);
  for (const char* each : {"link", "pipe"}) {
    try {
      ReadFile(data / each);
      ADD_FAILURE() << each << " was read";
    } catch (const FileError& error) {
      EXPECT_EQ(error.GetCause(), FileError::Cause::kNotOwn) << each;
      EXPECT_EQ(error.Path(), data / each);
    }
    EXPECT_THROW(FileReader(data / each), FileError) << each;
    EXPECT_THROW(FileAppender(data / each), FileError) << each;
  }
  EXPECT_THROW(ReplaceFile(data / "Database/save", AsBytes("x")), FileError);
  EXPECT_TRUE(fs::is_empty(outside / "their-folder"));
  EXPECT_EQ(ReadTextFile(outside / "theirs"), "theirs");

  // What stands in the place of a folder that can be made again is removed, not what it leads to.
  EXPECT_TRUE(CreateFoldersInPlace(data, data / "Database/inner"));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(data / "Database")));
  EXPECT_TRUE(fs::exists(outside / "their-folder"));
}

// A data folder named by mistake is one of the user's: choosing it changes nothing that is there
// already, neither the folder's access nor that of what it holds, nor what a second name of a file
// leads to. A folder that it makes is the player's alone.
TEST(Files, ChoosingTheDataFolderLeavesWhatTheUserKeepsThereAlone) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  const TemporaryFolder folder;
  ReplaceFile(folder / "script", AsBytes("x"));
  CreateFolders(folder / "shared");
  ReplaceFile(folder / "shared/notes", AsBytes("x"));
  ReplaceFile(outside / "linked", AsBytes("x"));
  fs::create_hard_link(outside / "linked", folder / "linked");
  const struct {
    fs::path path;
    unsigned mode;
  } kCases[] = {
      {folder.Path(), 0755},           {folder / "script", 0755},  {folder / "shared", 02775},
      {folder / "shared/notes", 0664}, {outside / "linked", 0644},
  };
  for (const auto& each : kCases) fs::permissions(each.path, fs::perms(each.mode));

  SetPersistentDataFolder(folder.Path());
  for (const auto& each : kCases) {
    EXPECT_EQ(fs::symlink_status(each.path).permissions(), fs::perms(each.mode)) << each.path;
  }
  SetPersistentDataFolder(outside / "new/data");
  EXPECT_EQ(fs::status(outside / "new/data").permissions() & fs::perms(077), fs::perms::none);
}

TEST(Files, AJournalIsAppendedToAndMadeForItsOwner) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  {
    FileAppender journal(folder / "journal");
    journal.Append("one\n");
    journal.Append("two\n");
    EXPECT_EQ(journal.Size(), 8);
  }
  FileAppender(folder / "journal").Append("three\n");
  EXPECT_EQ(ReadTextFile(folder / "journal"), "one\ntwo\nthree\n");
  EXPECT_EQ(fs::status(folder / "journal").permissions(), fs::perms(0600));
}

// A full disk and a folder that may not be written say so, with the place, and reads go on.
TEST(Files, FailedWritesTellTheirCause) {
  const TemporaryFolder folder;
  ReplaceFile(folder / "a", AsBytes("old"));
  const struct {
    int error;
    FileError::Cause cause;
  } kCases[] = {{ENOSPC, FileError::Cause::kDiskFull}, {EACCES, FileError::Cause::kDenied}};
  for (const auto& each : kCases) {
    const DiskFault fault(folder.Path(), each.error);
    try {
      ReplaceFile(folder / "a", AsBytes("new"));
      ADD_FAILURE() << "written";
    } catch (const FileError& error) {
      EXPECT_EQ(error.GetCause(), each.cause);
      EXPECT_EQ(error.Path(), folder / "a");
    }
    EXPECT_EQ(ReadTextFile(folder / "a"), "old");
  }
  EXPECT_EQ(FileError::CauseOf(EROFS), FileError::Cause::kDenied);
  EXPECT_EQ(FileError::CauseOf(EDQUOT), FileError::Cause::kDiskFull);
  ReplaceFile(folder / "a", AsBytes("new"));
  EXPECT_EQ(ReadTextFile(folder / "a"), "new");
}

TEST(Files, FoldersMadeForTheOwnerAloneAreClosedAtEveryDepth) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const mode_t mask = ::umask(0);
  CreateFolders(folder / "a/b", FileAccess::kOwnerOnly);
  CreateFolders(folder / "a/b", FileAccess::kOwnerOnly);
  ::umask(mask);
  for (const char* each : {"a", "a/b"}) {
    EXPECT_EQ(fs::status(folder / each).permissions(), fs::perms(0700)) << each;
  }
}

}  // namespace
}  // namespace ostrel
