#include "account/download/download_page.h"

#include <algorithm>

#include "account/download/download_scheduler.h"
#include "account/download/member_introduction.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "service/core/string_util.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/destinations.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(DownloadPrefabSceneController, _memberIntroduction, _downloadProgressText,
                _totalDownloadSizeText, _slider);

Task<> DownloadPrefabSceneController::OnCreate() {
  _context = GetSceneContext<DownloadSceneContext>();
  AppliInitialStatusManager::instance().isDownloadingView = true;
  UpdateDownloadStatus({});
  // The introduction fetches its voices before the download starts, and they are part of what the
  // title said that the download would bring, so the page counts them as received.
  const auto planned = co_await AppliResourceManager::GetDownloadInfoAsync(
      _context->downloadList, /*includeDependencies=*/true, _context->isHashAssetBundle);
  co_await _memberIntroduction->Initialize();
  Download(planned.totalSize);
  _memberIntroduction->StartAnimation();
}

void DownloadPrefabSceneController::OnDestroy() {
  BasePrefabSceneController::OnDestroy();
  AppliInitialStatusManager::instance().isDownloadingView = false;
}

// The downloader zeroes its counters with the last file, so its task has to tell of the end too.
Task<> DownloadPrefabSceneController::Download(std::int64_t plannedSize) {
  _isDownloadStart = true;
  const auto size = co_await AppliResourceManager::GetDownloadInfoAsync(
      _context->downloadList, /*includeDependencies=*/true, _context->isHashAssetBundle);
  _fetchedAheadSize = std::max<std::int64_t>(plannedSize - size.totalSize, 0);
  co_await AppliResourceManager::DownloadAsset(_context->downloadList, /*includeDependencies=*/true,
                                               _context->isHashAssetBundle, /*force=*/true,
                                               /*isNotifyDownload=*/true);
  if (IsDestroyed() || _isDownloadComplete) co_return;
  UpdateDownloadStatus({.totalSize = size.totalSize, .downloadedSize = size.totalSize});
  co_await OnDownloadComplete();
}

void DownloadPrefabSceneController::Update() {
  if (!_isDownloadStart || _isDownloadComplete) return;
  const auto& info = AppliResourceManager::GetAssetBundleDownloadProcessInfo();
  if (info.totalCount == 0) return;
  UpdateDownloadStatus(info);
  if (info.downloadedCount == info.totalCount) OnDownloadComplete();
}

void DownloadPrefabSceneController::UpdateDownloadStatus(
    const AssetBundleDownloadProcessInfo& processInfo) {
  const std::int64_t received = _fetchedAheadSize + processInfo.downloadedSize;
  const std::int64_t total = _fetchedAheadSize + processInfo.totalSize;
  const auto ratio = static_cast<float>(
      total > 0 ? static_cast<double>(received) / static_cast<double>(total) : 0);
  _slider->SetValue(ratio);
  _downloadProgressText->SetText(Format("{0:F2}%", ratio * 100));
  // What has come, beside what is to come in all.
  _totalDownloadSizeText->SetText("(" + Vyn::StringUtil::GetBytesReadable(received, "F2") + " / " +
                                  Vyn::StringUtil::GetBytesReadable(total, "F2") + ")");
}

Task<> DownloadPrefabSceneController::OnDownloadComplete() {
  if (std::exchange(_isDownloadComplete, true)) co_return;
  if (_context->isUnload) {
    co_await AppliResourceManager::UnloadAssetBundle(VynEnum::ResourceLoadType::DOWNLOAD, true,
                                                     true);
  }
  if (const SchedulerPtr next = _context->nextScheduler) {
    OpenPage(next, next->forceChangeScene ? PageOpening::Rebuild : PageOpening::Replace);
  } else {
    Destination::Title();
  }
}

}  // namespace ostrel
