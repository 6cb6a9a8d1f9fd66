/*
 * Checks the names that become paths, and finds, measures and removes files in the download
 * folder. DownloadedFilePath throws for a bad name, so the size check and the removal test the
 * name first and answer false or do nothing.
 */
#include "service/resources/download_folder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/os/files.h"
#include "service/core/vyn_file_path.h"

namespace ostrel {

bool IsStorageName(std::string_view name) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  constexpr std::size_t kSlash = 2;
  constexpr std::size_t kLength = 41;
  // The first and the last character that is no hex digit must both be at index 2, so the slash
  // there is the only one: in a name that starts "ab/c/", the last is at 4 or later and the name
  // fails.
  return name.size() == kLength && name.find_first_not_of(kHexDigits) == kSlash &&
         name[kSlash] == '/' && name.find_last_not_of(kHexDigits) == kSlash;
}

bool IsVersionName(std::string_view version) {
  constexpr std::size_t kLongest = 64;
  constexpr std::string_view kAllowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
  // The allowed characters include the dot, so "." and ".." have to be refused by themselves.
  return !version.empty() && version.size() <= kLongest && version != "." && version != ".." &&
         version.find_first_not_of(kAllowed) == std::string_view::npos;
}

std::filesystem::path DownloadedFilePath(std::string_view storageName) {
  if (!IsStorageName(storageName)) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a storage name", storageName));
  }
  return VynFilePath::GetLocalAssetBundleDir() / storageName;
}

StorageNames ListDownloadedFiles() {
  std::vector<std::string> files = ListFilesBelow(VynFilePath::GetLocalAssetBundleDir());
  return {std::make_move_iterator(files.begin()), std::make_move_iterator(files.end())};
}

bool IsDownloadedFileWhole(std::string_view storageName, std::int64_t catalogueSize) {
  if (!IsStorageName(storageName)) return false;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(DownloadedFilePath(storageName), error);
  // A missing file sets the error, and so counts as not whole instead of throwing.
  return !error && static_cast<std::int64_t>(size) == catalogueSize;
}

void RemoveDownloadedFile(std::string_view storageName) {
  if (IsStorageName(storageName)) RemoveFile(DownloadedFilePath(storageName));
}

}  // namespace ostrel
