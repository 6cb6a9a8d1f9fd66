// The files of catalogue entries in the download folder, each under its storage name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace ostrel {

using StorageNames = std::unordered_set<std::string>;

// Two lower-case hex digits, "/" and 38 more. Names come from the server and become paths, so no
// other is ever written or deleted.
bool IsStorageName(std::string_view name);

// Throws std::invalid_argument for anything but a storage name.
std::filesystem::path DownloadedFilePath(std::string_view storageName);

// These two are meant for a worker.
StorageNames ListDownloadedFiles();
// Does nothing for anything but a storage name.
void RemoveDownloadedFile(std::string_view storageName);

}  // namespace ostrel
