/*
 * Maps asset names to hashed file names on disk, and keeps the downloaded copies in order.
 * FindShipped decides for every operation whether a shipped file stands in for the download, so
 * reading, fetching and discarding agree on which copy counts. Names stay plain up to the point
 * where a path or a map entry needs the hash.
 */
#include "shell/sound/raw_resource_manager.h"

#include <optional>

#include "engine/os/files.h"
#include "service/core/crypto_util.h"
#include "service/core/vyn_file_path.h"
#include "service/resources/appli_resource_manager.h"
#include "service/resources/asset_bundle_downloader.h"
#include "service/resources/resource_errors.h"
#include "service/resources/resource_manager.h"

namespace ostrel {
namespace {

std::optional<std::filesystem::path> FindShipped(std::string_view name) {
  if (AppliResourceManager::GetCurrentResourceLoadType() != VynEnum::ResourceLoadType::STREAMING) {
    return std::nullopt;
  }
  auto file = ResourceManager::StreamingAssetPath() / CryptoUtil::AssetBundleNameToHash(name);
  if (!FileExists(file)) return std::nullopt;
  return file;
}

}  // namespace

std::filesystem::path RawResourceManager::GetFilePath(std::string_view assetBundleName) const {
  return FindShipped(assetBundleName)
      .value_or(VynFilePath::GetLocalAssetBundleDir() /
                CryptoUtil::AssetBundleNameToHash(assetBundleName));
}

Task<> RawResourceManager::Download(std::vector<std::string> assetBundleNameList,
                                    CancellationToken ct) {
  // Shipped files are dropped first, and a list that this empties never reaches the downloader.
  std::erase_if(assetBundleNameList,
                [](const std::string& name) { return FindShipped(name).has_value(); });
  if (assetBundleNameList.empty()) co_return;
  co_await AppliResourceManager::DownloadAsset(assetBundleNameList, /*includeDependencies=*/false,
                                               /*isHashList=*/false, /*force=*/false,
                                               /*isNotifyDownload=*/true, ct);
}

Task<> RawResourceManager::Download(std::string assetBundleName, CancellationToken ct) {
  // The list is passed by value, so the coroutine owns it after this temporary is gone.
  return Download(std::vector{std::move(assetBundleName)}, std::move(ct));
}

Task<> RawResourceManager::DiscardDamaged(std::string assetBundleName) {
  const std::filesystem::path file = GetFilePath(assetBundleName);
  // GetFilePath may have given the shipped file, which must not be removed. A file that is already
  // gone is neither reverted nor reported again.
  if (FindShipped(assetBundleName) || !FileExists(file)) co_return;
  RemoveFile(file);
  co_await AssetBundleDownloader::RevertDownloadMap(
      CryptoUtil::AssetBundleNameToHash(assetBundleName));
  ReportHashError(assetBundleName);
}

}  // namespace ostrel
