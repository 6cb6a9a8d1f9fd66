// One file that somebody wants downloaded: a catalogue entry, or a plain file by its address.
#pragma once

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
  explicit DownloadInfoData(AssetBundleVersionData row) : versionData(std::move(row)) {}
  explicit DownloadInfoData(FileDataInfo file) : fileDataInfo(std::move(file)) {}

  bool IsAssetBundle() const { return versionData.has_value(); }
  std::string GetUrl() const;
  std::filesystem::path GetLocalSavePath() const;

  std::optional<AssetBundleVersionData> versionData;
  FileDataInfo fileDataInfo;
  // Whether it counts in the progress records, and in the start and end events.
  bool isNotifyDownload = true;
};

}  // namespace ostrel
