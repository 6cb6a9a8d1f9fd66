// The plain records that pass between the download cache, the downloader and their users.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "service/resources/catalog_records.h"

namespace ostrel {

enum class AssetBundleDataStatus { NONE, DOWNALODED };

enum class DownloadCacheDBType { SQLITE, JSON };

// What the download cache knows of one catalogue entry.
struct AssetBundleVersionData {
  // The storage name.
  std::string assetBundleName;
  std::string fileContentHash;
  int fileSize = 0;
  int location = 0;
  int streaming = 0;
  AssetBundleDataStatus status = AssetBundleDataStatus::NONE;

  // A row that still has to be downloaded.
  static AssetBundleVersionData From(const AssetBundleData& entry) {
    return {entry.assetBundleName, entry.fileContentHash, entry.fileSize, entry.location,
            entry.streaming};
  }

  bool IsDownloaded() const { return status == AssetBundleDataStatus::DOWNALODED; }

  // The keys of the JSON cache file are not the fields' names.
  static constexpr const char* kRecordName = "AssetBundleVersionData";
  template <class Table>
  void ListFields(Table& table) const {
    table.Add("_assetBundleName, _fileContentHash, _fileSize, _location, _streaming, _status",
              assetBundleName, fileContentHash, fileSize, location, streaming, status);
  }
};

struct AssetBundleVersionDataList {
  std::vector<AssetBundleVersionData> data;
  OSTREL_FIELDS(AssetBundleVersionDataList, data)
};

// Sizes are in bytes.
struct AssetBundleDownloadProcessInfo {
  std::int64_t totalSize = 0;
  int totalCount = 0;
  std::int64_t downloadedSize = 0;
  int downloadedCount = 0;

  void Reset() { *this = {}; }
};

// The progress of files fetched by address, such as the catalogue.
struct RawAssetDownloadProcessInfo {
  int totalCount = 0;
  // In files: a running one counts the share received so far.
  float progress = 0;

  void Reset() { *this = {}; }
};

}  // namespace ostrel
