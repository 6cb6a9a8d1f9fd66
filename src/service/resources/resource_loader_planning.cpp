// The loader's planning: which of the requested bundles still need a download, and how much that
// is. The lists can be long, so workers walk them.
#include <algorithm>

#include "engine/core/worker.h"
#include "service/core/crypto_util.h"
#include "service/resources/asset_bundle_downloader.h"
#include "service/resources/cache/asset_bundle_download_cache.h"
#include "service/resources/resource_errors.h"
#include "service/resources/resource_loader_for_asset_bundle.h"
#include "service/resources/resource_manager.h"

namespace ostrel {
namespace {

using Names = ResourceLoaderBase::Names;

// Owns all that the worker reads, so the walk touches nothing of the loader's. When skipped is
// null, no bundle is left out for being shipped.
struct Request {
  Names names;
  bool isHashList = false;
  // Shipped bundles, when they need no download.
  std::shared_ptr<const StorageNames> skipped;
};

// The rows that still need a download. They are gathered even when a name is unknown, so the
// caller decides what an unknown name means.
struct Plan {
  std::vector<AssetBundleVersionData> rows;
  // The first name, as it was passed, of which the cache knows nothing.
  std::optional<std::string> unknownName;
};

// Runs on a worker. Of three known names, where one is downloaded and one is in skipped, a single
// row is left.
std::unique_ptr<Plan> MakePlan(const Request& request) {
  auto plan = std::make_unique<Plan>();
  Names storageNames;
  for (const std::string& name : request.names) {
    storageNames.push_back(request.isHashList ? name : CryptoUtil::AssetBundleNameToHash(name));
    // Once one unknown name is found the cache is no longer asked, but the loop goes on, since
    // storageNames must still take in the rest of the list.
    if (!plan->unknownName && !AssetBundleDownloadCache::HasAssetVersionData(storageNames.back())) {
      plan->unknownName = name;
    }
  }
  plan->rows = AssetBundleDownloadCache::GetAssetBundleVersionDataList(storageNames);
  // Both tests work on the row and its storage name, so it makes no difference here whether the
  // caller passed plain names or hashes.
  std::erase_if(plan->rows, [&](const AssetBundleVersionData& row) {
    return row.IsDownloaded() ||
           (request.skipped && request.skipped->contains(row.assetBundleName));
  });
  return plan;
}

Task<std::unique_ptr<Plan>> PlanDownload(Names names, bool isHashList, bool skipShipped,
                                         CancellationToken ct) {
  Request request{std::move(names), isHashList};
  // Fetched before the worker starts, because this may have to read the list first. The worker
  // then only reads the finished set.
  if (skipShipped) request.skipped = co_await ResourceManager::GetAssetsInStreaming(ct);
  auto plan = co_await RunOnWorker([request = std::move(request)] { return MakePlan(request); });
  // MakePlan is not given the token and runs to its end, so a cancellation in the meantime takes
  // effect here and the plan is dropped.
  ct.ThrowIfCancelled();
  co_return plan;
}

// No coroutine: the rows move into the queue, and the plan can go as soon as the downloader's task
// is returned.
Task<> Download(std::unique_ptr<Plan> plan, bool isNotifyDownload, CancellationToken ct) {
  std::vector<DownloadInfoData> queue;
  for (AssetBundleVersionData& row : plan->rows) queue.emplace_back(std::move(row));
  return AssetBundleDownloader::Download(std::move(queue), isNotifyDownload, std::move(ct));
}

}  // namespace

Task<bool> ResourceLoaderForAssetBundle::DownloadResource(Names assetBundleNameList,
                                                          bool isHashList, bool force,
                                                          bool isNotifyDownload,
                                                          CancellationToken ct) {
  // Shipped bundles are passed over only in streaming mode without force. Force brings them back
  // into the plan, but rows already downloaded stay out of it either way.
  auto plan = co_await PlanDownload(std::move(assetBundleNameList), isHashList,
                                    LoadFromStreaming() && !force, ct);
  // One unknown name refuses the whole list before any of it is queued, and also cancels what the
  // downloader is doing.
  if (plan->unknownName) {
    const AssetBundleHashException error = ReportNotInCatalog(*plan->unknownName);
    AssetBundleDownloader::CancelDownload();
    throw error;
  }
  co_await Download(std::move(plan), isNotifyDownload, ct);
  co_return true;
}

Task<bool> ResourceLoaderForAssetBundle::DownloadResourceWithDependencies(Names assetBundleNameList,
                                                                          bool isHashList,
                                                                          bool force,
                                                                          bool isNotifyDownload,
                                                                          CancellationToken ct) {
  // Widening comes first, so that dependencies pass through the same filter as the bundles that
  // need them.
  Names names = co_await WithDependencies(std::move(assetBundleNameList), _assetBundleManifest);
  auto plan =
      co_await PlanDownload(std::move(names), isHashList, LoadFromStreaming() && !force, ct);
  co_await Download(std::move(plan), isNotifyDownload, ct);
  co_return true;
}

Task<AssetBundleDownloadProcessInfo> ResourceLoaderForAssetBundle::GetDownloadInfoAsync(
    Names assetBundleNameList, bool isHashList, CancellationToken ct) {
  // Shipped bundles count here even in streaming mode. Two rows with file sizes 300 and 500 give a
  // count of 2 and add 800 to the total.
  const auto plan =
      co_await PlanDownload(std::move(assetBundleNameList), isHashList, /*skipShipped=*/false, ct);
  AssetBundleDownloadProcessInfo info{.totalCount = static_cast<int>(plan->rows.size())};
  for (const AssetBundleVersionData& row : plan->rows) info.totalSize += row.fileSize;
  co_return info;
}

Task<AssetBundleDownloadProcessInfo>
ResourceLoaderForAssetBundle::GetDownloadInfoWithDependenciesAsync(Names assetBundleNameList,
                                                                   bool isHashList,
                                                                   CancellationToken ct) {
  Names names = co_await WithDependencies(std::move(assetBundleNameList), _assetBundleManifest);
  co_return co_await GetDownloadInfoAsync(std::move(names), isHashList, ct);
}

}  // namespace ostrel
