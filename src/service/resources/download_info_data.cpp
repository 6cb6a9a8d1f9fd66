/*
 * Chooses a download's address, target path and size limit by its kind: a catalogue entry when
 * versionData is set, otherwise the plain file in fileDataInfo.
 */
#include "service/resources/download_info_data.h"

#include <algorithm>

#include "service/resources/download_folder.h"
#include "service/resources/resource_manager.h"

namespace ostrel {

std::string DownloadInfoData::GetUrl() const {
  return versionData ? ResourceManager::GetAssetBundleUrl(versionData->assetBundleName)
                     : fileDataInfo.url;
}

std::filesystem::path DownloadInfoData::GetLocalSavePath() const {
  return versionData ? DownloadedFilePath(versionData->assetBundleName)
                     : fileDataInfo.localSavePath;
}

std::size_t DownloadInfoData::SizeLimit() const {
  if (!versionData) return kPlainFileSizeLimit;
  // Raised to 0 before the cast, which would turn a size of -1 into a huge number and leave
  // kBundleSizeLimit as the limit.
  return std::min(static_cast<std::size_t>(std::max(versionData->fileSize, 0)), kBundleSizeLimit);
}

}  // namespace ostrel
