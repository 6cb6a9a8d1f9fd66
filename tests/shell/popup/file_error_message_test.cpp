#include "shell/popup/file_error_message.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "engine/scene/scene.h"
#include "engine/text/markup.h"
#include "engine/text/strings.h"
#include "tests/fixtures/game_test.h"
#include "tests/support/temporary_folder.h"
#include "widgets/text/base_rich_text.h"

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
                             ofFile.ends_with("<br>" + ShownPath(closedFile));
    const bool isFolderNamed = ofFolder.starts_with("フォルダに書き込めません。") &&
                               ofFolder.ends_with("<br>" + ShownPath(closedFolder));
    std::_Exit(isFileNamed && isFolderNamed ? 0 : 1);
  };
  EXPECT_EXIT(messagesAsNobody(), testing::ExitedWithCode(0), "");
  fs::permissions(closedFolder, fs::perms::owner_all);
}

// What the player reads of a place, with the marks that only say where a line may break taken out.
std::string Read(std::string_view shown) {
  return Replace(Replace(StripMarkup(shown), "\u200B", ""), "\u2060", "");
}

using ShownPlace = GameTest;

TEST_F(ShownPlace, IsNamedFromTheDataFolderOrTheHomeFolder) {
  namespace fs = std::filesystem;
  const fs::path home = std::getenv("HOME");
  const fs::path data = PersistentDataFolder();
  const std::pair<fs::path, std::string> places[] = {
      {data / "Local/Download/87/9b7d", "データフォルダ/Local/Download/87/9b7d"},
      {data / "data/../data/DatabaseBackup", "データフォルダ/data/DatabaseBackup"},
      {home / "saves/a<b>", "~/saves/a<b>"},
      {"/srv/ostrel-saves/x", "/srv/ostrel-saves/x"},
  };
  for (const auto& [path, read] : places) {
    EXPECT_EQ(Read(ShownPath(path)), read) << path;
  }
}

// The popup of a damaged download wrote its whole machine path, and broke its hashed name where the
// line was full, so that a lone "d" stood on the last line.
TEST_F(ShownPlace, ADamagedDownloadIsNamedFromTheDataFolderAndPartedOnlyAfterASlash) {
  Play(
      "remove path Local/Download/87/9b7d3e659060863e09bae9e73d736f57eeca6d\n"
      "allow error is missing\ntap ガチャ\n"
      "wait text-part データフォルダ/Local/Download/87/9b7d3e659060863e09bae9e73d736f57eeca6d");
  std::vector<std::string> lines;
  for (const auto& text : Scene::FindAll<BaseRichText>()) {
    if (Contains(text->PlainText(), "Local/")) lines = text->LineTexts();
  }
  ASSERT_GT(lines.size(), 3U);
  // Every line of the place but its last ends after a slash.
  const auto first = std::ranges::find_if(
      lines, [](const std::string& line) { return Contains(line, "データフォルダ"); });
  ASSERT_NE(first, lines.end());
  for (auto line = first; line + 1 != lines.end(); ++line) {
    EXPECT_TRUE(Read(*line).ends_with("/")) << Read(*line);
  }
  EXPECT_EQ(Read(lines.back()), "9b7d3e659060863e09bae9e73d736f57eeca6d");
}

}  // namespace
}  // namespace ostrel
