#include "shell/popup/file_error_message.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "engine/text/markup.h"

namespace ostrel {

namespace {

// A file of the game's that is there and may not be written: it is mended at the file, whatever
// its folder allows.
bool IsClosedFile(const std::filesystem::path& path) {
  struct stat status{};
  return !path.empty() && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

// `path` from `folder`, when it lies inside it.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& path,
                                            const std::filesystem::path& folder) {
  if (folder.empty() || !path.is_absolute()) return std::nullopt;
  const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder);
  if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
  return relative;
}

// The line breaker would also part a path after a hyphen, and not after a slash that a digit
// follows: a word joiner holds it together after each hyphen, and a zero-width space lets it part
// after each slash.
std::string BreakingOnlyAtSlashes(std::string_view path) {
  std::string shown;
  for (std::size_t at = 0; at < path.size(); ++at) {
    shown += path[at];
    if (at + 1 == path.size()) break;
    if (path[at] == '/') shown += "\u200B";
    if (path[at] == '-') shown += "\u2060";
  }
  return shown;
}

}  // namespace

std::string ShownPath(const std::filesystem::path& path) {
  const char* home = std::getenv("HOME");
  const std::filesystem::path data =
      IsPersistentDataFolderChosen() ? PersistentDataFolder() : std::filesystem::path();
  std::string shown = path.string();
  if (const auto inData = Inside(path, data)) {
    shown = "データフォルダ/" + inData->string();
  } else if (const auto inHome = Inside(path, home ? home : "")) {
    shown = "~/" + inHome->string();
  }
  return BreakingOnlyAtSlashes(EscapeMarkup(shown));
}

std::string FileErrorMessage(const FileError& error) {
  using enum FileError::Cause;
  // A full disk and a closed folder are mended in the folder; anything else at the file itself.
  const std::filesystem::path& path = error.Path();
  const bool isClosedFile = error.GetCause() == kDenied && IsClosedFile(path);
  const bool namesFolder =
      error.GetCause() == kDiskFull || (error.GetCause() == kDenied && !isClosedFile);
  std::string place =
      path.empty() ? std::string() : ShownPath(namesFolder ? path.parent_path() : path);
  if (!place.empty()) place.insert(0, "<br>");
  switch (error.GetCause()) {
    case kDiskFull:
      return fmt::format("端末の空き容量が足りません。<br>空き容量を確保してください。{}", place);
    case kDenied:
      if (isClosedFile) {
        return fmt::format("ファイルに書き込めません。<br>書き込みの権限をご確認ください。{}",
                           place);
      }
      return fmt::format("フォルダに書き込めません。<br>書き込みの権限をご確認ください。{}", place);
    case kNotOwn:
      return fmt::format("ゲームのものではないファイルが<br>置かれています。{}", place);
    case kTooLong:
      return fmt::format("ファイルが破損していて、<br>大きすぎるため読み込めません。{}", place);
    case kOther:
      break;
  }
  return fmt::format("ファイルを読み書きできませんでした。{}", place);
}

}  // namespace ostrel
