// The files of catalogue entries in the download folder, each under its storage name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>

namespace ostrel {

using StorageNames = std::unordered_set<std::string>;

// Two lower-case hex digits, "/" and 38 more. Names come from the server and become paths, so no
// other is ever written or deleted.
bool IsStorageName(std::string_view name);

// A version of the master data or of the resources, as the server names it, becomes a folder of the
// addresses of the downloads: letters, digits, ".", "_" and "-", no more than 64, and neither "."
// nor "..", so that no version reaches outside its own folder.
bool IsVersionName(std::string_view version);

// Throws std::invalid_argument for anything but a storage name.
std::filesystem::path DownloadedFilePath(std::string_view storageName);

// These three are meant for a worker.
StorageNames ListDownloadedFiles();
// Whether the file of that storage name is there and as long as its catalogue entry says: one cut
// short by a lost write, or grown, is no download of that entry, and is fetched again.
bool IsDownloadedFileWhole(std::string_view storageName, std::int64_t catalogueSize);
// Does nothing for anything but a storage name.
void RemoveDownloadedFile(std::string_view storageName);

}  // namespace ostrel
