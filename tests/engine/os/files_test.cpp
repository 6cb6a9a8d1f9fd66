#include "engine/os/files.h"

#include <gmock/gmock.h>

#include "engine/os/file_fault.h"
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

TEST(Files, AFolderMadeForEveryoneIsKeptToItsOwnerWithoutLosingWhatTheOwnerMayDo) {
  namespace fs = std::filesystem;
  const TemporaryFolder outside;
  ReplaceFile(outside / "elsewhere", AsBytes("not the folder's"));
  fs::permissions(outside / "elsewhere", fs::perms(0644));
  const TemporaryFolder folder;
  CreateFolders(folder / "old/inner");
  ReplaceFile(folder / "old/inner/save", AsBytes("a"));
  ReplaceFile(folder / "old/tool", AsBytes("b"));
  fs::create_symlink(outside / "elsewhere", folder / "old/link");
  const struct {
    const char* path;
    fs::perms before;
    fs::perms after;
  } kCases[] = {
      {"old", fs::perms(0755), fs::perms(0700)},
      {"old/inner", fs::perms(0775), fs::perms(0700)},
      {"old/inner/save", fs::perms(0666), fs::perms(0600)},
      {"old/tool", fs::perms(0755), fs::perms(0700)},
  };
  for (const auto& each : kCases) fs::permissions(folder / each.path, each.before);

  KeepToOwner(folder / "old");
  for (const auto& each : kCases) {
    EXPECT_EQ(fs::status(folder / each.path).permissions(), each.after) << each.path;
  }
  EXPECT_EQ(fs::status(outside / "elsewhere").permissions(), fs::perms(0644)) << "through a link";
  KeepToOwner(folder / "new/inner");
  EXPECT_EQ(fs::status(folder / "new/inner").permissions() & fs::perms(077), fs::perms::none);
}

}  // namespace
}  // namespace ostrel
