// Fetches files into the download folder, a few at a time and each address once however many wait
// for it. After a failure it reports the error and starts nothing new until the player retries.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "service/resources/download_info_data.h"

namespace ostrel::AssetBundleDownloader {

enum class RunningStatus { RUNNING, ERROR, FINISH };

// Allows one transfer for each processor core.
void Init();
// `requestTimeout` is in seconds, for each whole transfer.
void SetUp(int processCount, int requestTimeout);

// Ends when every file is there, and catalogue entries are marked in the cache. A failed transfer
// keeps it waiting for `Retry`; `ct` or `CancelDownload` cancel it.
Task<> Download(std::vector<DownloadInfoData> downloadInfoDataList, bool isNotifyDownload,
                CancellationToken ct = {});

// Issues the failed transfers again; those that still run go on. `ct` gives the failed ones up.
void Retry(CancellationToken ct = {});
void CancelDownload();

// When `hash` is not the cache's: deletes the file, marks it for download again and fails with
// AssetBundleHashException.
Task<> CheckHash(std::string assetBundleName, std::string assetHashedBundlePath, std::string hash,
                 std::filesystem::path localPath, CancellationToken ct = {});
// Marks a file for download again.
Task<> RevertDownloadMap(std::string assetHashedBundlePath, CancellationToken ct = {});

RunningStatus GetRunningStatus();
// Both are live, and go back to zero whenever the status becomes FINISH.
const AssetBundleDownloadProcessInfo& GetAssetBundleDownloadProcessInfo();
const RawAssetDownloadProcessInfo& GetRawAssetDownloadProcessInfo();

}  // namespace ostrel::AssetBundleDownloader
