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

}  // namespace
}  // namespace ostrel
