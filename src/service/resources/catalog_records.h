// The two lists that describe the content: the server's catalogue, and the list of what ships with
// the client. Both files are gzipped JSON.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/record.h"

namespace ostrel {

inline constexpr std::string_view kCatalogFileName = "catalog.bytes";
inline constexpr std::string_view kStreamingAssetListFileName = "streamingAssetList.json";

// One bundle or raw file of the catalogue.
struct AssetBundleData {
  // The `location` of what is downloaded at first launch.
  static constexpr int kInitialDownload = 1;

  // The storage name.
  std::string assetBundleName;
  // The SHA-1 of the unscrambled bytes.
  std::string fileContentHash;
  int fileSize = 0;
  int location = 0;
  int streaming = 0;
  OSTREL_FIELDS(AssetBundleData, assetBundleName, fileContentHash, fileSize, location, streaming)
};

struct AssetBundleDataList {
  std::vector<AssetBundleData> data;
  OSTREL_FIELDS(AssetBundleDataList, data)
};

// By storage name.
using CatalogDataMap = std::map<std::string, AssetBundleData, std::less<>>;

// Drops each row whose name is no storage name, since names become paths. Throws JsonError.
CatalogDataMap ParseCatalog(std::string_view json);

struct AssetBundleStreamingIncludedData {
  // Storage names.
  std::vector<std::string> data;
  OSTREL_FIELDS(AssetBundleStreamingIncludedData, data)
};

}  // namespace ostrel
