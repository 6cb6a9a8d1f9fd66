/*
 * Passes downloads, retries, cancellation and questions about progress to the one DownloadQueue of
 * the system, and keeps no state of its own. The hash check works on the cache instead: on a
 * mismatch the file and its mark as downloaded both go, so that a later download fetches the
 * bundle again.
 */
#include "service/resources/asset_bundle_downloader.h"

#include <thread>

#include <fmt/format.h>

#include "engine/os/files.h"
#include "service/resources/cache/asset_bundle_download_cache.h"
#include "service/resources/download_queue.h"
#include "service/resources/resource_exceptions.h"

namespace ostrel::AssetBundleDownloader {
namespace {

DownloadQueue& Queue() {
  return GetSystem<DownloadQueue>();
}

}  // namespace

void Init() {
  // Only a starting value, which stands until `SetUp` gives another.
  Queue().SetSlotCount(static_cast<int>(std::thread::hardware_concurrency()));
}

void SetUp(int processCount, int requestTimeout) {
  Queue().SetSlotCount(processCount);
  Queue().SetRequestTimeout(requestTimeout);
}

Task<> Download(std::vector<DownloadInfoData> downloadInfoDataList, bool isNotifyDownload,
                CancellationToken ct) {
  return Queue().Download(std::move(downloadInfoDataList), isNotifyDownload, std::move(ct));
}

void Retry(CancellationToken ct) {
  Queue().Retry(ct);
}

void CancelDownload() {
  Queue().Cancel();
}

Task<> CheckHash(std::string assetBundleName, std::string assetHashedBundlePath, std::string hash,
                 std::filesystem::path localPath, CancellationToken ct) {
  // The hash is compared through the cache's store; the file itself is not read here.
  if (AssetBundleDownloadCache::IsMatchHash(assetHashedBundlePath, hash)) co_return;
  RemoveFile(localPath);
  // Awaited before the throw, so a caller that catches the exception and downloads again no longer
  // meets the old mark.
  co_await RevertDownloadMap(assetHashedBundlePath, ct);
  throw AssetBundleHashException(fmt::format("hash error assetBundleName : {} path : {} hash:{}",
                                             assetBundleName, assetHashedBundlePath, hash));
}

Task<> RevertDownloadMap(std::string assetHashedBundlePath, CancellationToken ct) {
  // A path without a record has no status to reset, so nothing is written. This is no coroutine:
  // the question is asked during the call itself, before the task is awaited.
  if (!AssetBundleDownloadCache::HasAssetVersionData(assetHashedBundlePath)) return {};
  return AssetBundleDownloadCache::ChangeDownloadStatus(std::move(assetHashedBundlePath),
                                                        AssetBundleDataStatus::NONE, std::move(ct));
}

RunningStatus GetRunningStatus() {
  return Queue().Status();
}

const AssetBundleDownloadProcessInfo& GetAssetBundleDownloadProcessInfo() {
  return Queue().Progress().bundles;
}

const RawAssetDownloadProcessInfo& GetRawAssetDownloadProcessInfo() {
  return Queue().Progress().plainFiles;
}

}  // namespace ostrel::AssetBundleDownloader
