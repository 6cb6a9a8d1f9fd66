// The two lists that describe the content: the server's catalogue, and the list of what ships with
// the client. Both files are gzipped JSON.
#pragma once

#include <cstddef>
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

// Seven times the rows that are served (2,817 of about 180 bytes each); a catalogue of more would
// take the machine's memory before it was refused as anything else.
inline constexpr std::size_t kMostCatalogRows = 20'000;
// What that many rows take as text, with a little room. A longer one is refused as it unpacks:
// while it is read, a catalogue takes about twelve times its text.
inline constexpr std::size_t kMostCatalogTextBytes = std::size_t{4} << 20;

// Drops each row whose name is no storage name, since names become paths. Throws JsonError, for a
// catalogue of more than kMostCatalogRows too, before any row is made.
CatalogDataMap ParseCatalog(std::string_view json);

struct AssetBundleStreamingIncludedData {
  // Storage names.
  std::vector<std::string> data;
  OSTREL_FIELDS(AssetBundleStreamingIncludedData, data)
};

}  // namespace ostrel
