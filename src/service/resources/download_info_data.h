// One file that somebody wants downloaded: a catalogue entry, or a plain file by its address.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "service/resources/download_records.h"

namespace ostrel {

struct FileDataInfo {
  std::string url;
  std::filesystem::path localSavePath;
};

struct DownloadInfoData {
  // The master data and the catalogue, packed, are a small part of this.
  static constexpr std::size_t kPlainFileSizeLimit = std::size_t{64} << 20;
  // Twice the largest bundle that is served, whatever a catalogue entry says.
  static constexpr std::size_t kBundleSizeLimit = std::size_t{64} << 20;

  explicit DownloadInfoData(AssetBundleVersionData row) : versionData(std::move(row)) {}
  explicit DownloadInfoData(FileDataInfo file) : fileDataInfo(std::move(file)) {}

  bool IsAssetBundle() const { return versionData.has_value(); }
  std::string GetUrl() const;
  std::filesystem::path GetLocalSavePath() const;
  // What the file may hold: a catalogue entry exactly what the catalogue says, and never more than
  // the bundles' limit.
  std::size_t SizeLimit() const;

  std::optional<AssetBundleVersionData> versionData;
  FileDataInfo fileDataInfo;
  // Whether it counts in the progress records, and in the start and end events.
  bool isNotifyDownload = true;
};

}  // namespace ostrel
