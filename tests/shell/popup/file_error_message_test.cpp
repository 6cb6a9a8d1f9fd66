#include "shell/popup/file_error_message.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/os/files.h"
#include "tests/support/temporary_folder.h"

namespace ostrel {
namespace {

// A folder that may not be written is named as the place to mend; so is a file that may not be
// written in a folder that may, since chmod on that file is what mends it. Modes stop nobody who
// runs as root, so the messages are read as nobody, in a process of its own.
TEST(FileErrorMessage, NamesTheFileOrTheFolderThatMayNotBeWritten) {
  namespace fs = std::filesystem;
  const TemporaryFolder temporary;
  const fs::path closedFolder = temporary.Path() / "closed";
  const fs::path inClosedFolder = closedFolder / "cache.db";
  const fs::path openFolder = temporary.Path() / "open";
  const fs::path closedFile = openFolder / "cache.db";
  for (const fs::path& file : {inClosedFolder, closedFile}) {
    CreateFolders(file.parent_path());
    ReplaceFile(file, AsBytes("rows"));
  }
  constexpr fs::perms kReadable =
      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr fs::perms kEnterable =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  fs::permissions(temporary.Path(), kReadable | kEnterable | fs::perms::owner_write);
  fs::permissions(closedFolder, kReadable | kEnterable);
  fs::permissions(openFolder, fs::perms::all);
  fs::permissions(closedFile, kReadable);
  fs::permissions(inClosedFolder, fs::perms::all);
  const auto messagesAsNobody = [&] {
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) std::_Exit(3);
    const std::string ofFile =
        FileErrorMessage(FileError("cannot write", closedFile, FileError::Cause::kDenied));
    const std::string ofFolder =
        FileErrorMessage(FileError("cannot write", inClosedFolder, FileError::Cause::kDenied));
    std::fputs((ofFile + "\n" + ofFolder + "\n").c_str(), stderr);
    const bool isFileNamed = ofFile.starts_with("ファイルに書き込めません。") &&
                             ofFile.ends_with("<br>" + closedFile.string());
    const bool isFolderNamed = ofFolder.starts_with("フォルダに書き込めません。") &&
                               ofFolder.ends_with("<br>" + closedFolder.string());
    std::_Exit(isFileNamed && isFolderNamed ? 0 : 1);
  };
  EXPECT_EXIT(messagesAsNobody(), testing::ExitedWithCode(0), "");
  fs::permissions(closedFolder, fs::perms::owner_all);
}

}  // namespace
}  // namespace ostrel
