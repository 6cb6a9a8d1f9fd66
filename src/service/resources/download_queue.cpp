#include "service/resources/download_queue.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/net/web_request.h"
#include "engine/os/files.h"
#include "service/core/vyn_service_connecting_delegate.h"
#include "service/core/vyn_service_error_delegate.h"
#include "service/resources/cache/asset_bundle_download_cache.h"

namespace ostrel {
namespace {

using DownloadStatus = VynServiceConnectingDelegate::DownloadStatus;

bool IsMarkedAsDownloaded(const DownloadInfoData& item) {
  return item.IsAssetBundle() &&
         std::ranges::any_of(AssetBundleDownloadCache::GetAssetBundleVersionDataList(
                                 {item.versionData->assetBundleName}),
                             &AssetBundleVersionData::IsDownloaded);
}

// The server answered, and not with the file: an error status, a redirect that no transfer may
// follow (to a file on the device, or on and on), which leaves its status, or more bytes than the
// catalogue gives the file, or an answer that kept coming too slowly to end in time. An address
// that is no web address came from the server too. A connection that failed or was lost leaves no
// status.
bool IsServerFault(const WebRequest& request) {
  constexpr int kFirstRedirect = 300;
  constexpr int kFirstError = 400;
  const std::string_view url = request.Url();
  const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
  return !isWebAddress || request.Result() == WebResult::kHttpError || request.IsOverLimit() ||
         request.IsTooSlow() ||
         (request.Result() == WebResult::kConnectionError && request.Status() >= kFirstRedirect &&
          request.Status() < kFirstError);
}

}  // namespace

void DownloadQueue::SetSlotCount(int count) {
  _slotCount = std::max(count, 1);
}

Task<> DownloadQueue::Download(std::vector<DownloadInfoData> items, bool isNotifyDownload,
                               CancellationToken ct) {
  if (items.empty()) co_return;
  ct.ThrowIfCancelled();
  // After a failure nothing starts before the retry, which is announced by itself.
  if (isNotifyDownload && _runningStatus != RunningStatus::ERROR) NotifyStart();
  if (_runningStatus == RunningStatus::FINISH) _runningStatus = RunningStatus::RUNNING;

  std::vector<Entry> entries;
  for (DownloadInfoData& item : items) {
    item.isNotifyDownload = isNotifyDownload;
    entries.push_back(Request(std::move(item)));
  }
  StartTransfers();

  try {
    for (const Entry& entry : entries) {
      while (entry->IsPending()) co_await NextFrame(ct);
      if (entry->outcome == DownloadInfoReference::Outcome::kCancelled) throw Cancelled();
    }
  } catch (const Cancelled&) {
    Release(entries);
    throw;
  }
  ct.ThrowIfCancelled();
}

void DownloadQueue::Retry(const CancellationToken& ct) {
  if (_runningStatus == RunningStatus::FINISH) return;
  _runningStatus = RunningStatus::RUNNING;

  // Only the failed files start again: transfers that still run go on with what they have.
  std::vector<Entry> again = std::exchange(_downloadErrorInfoList, {});
  std::erase_if(again, [](const Entry& entry) { return !entry->IsPending(); });
  for (const Entry& entry : again) {
    // The player has seen the error, and should see the retry's progress too.
    entry->downloadInfoData.isNotifyDownload = true;
    entry->retryToken = ct;
    AddToTotals(entry);
    _waiting.push_back(entry);
  }
  StartTransfers();

  // The retry stands for a start, so that listeners hear exactly one end for it.
  _isNotified = true;
  VynServiceConnectingDelegate::Invoke(DownloadStatus::DOWNLOAD_RETRY);
  CheckFinishDownloadAndNotify();
}

void DownloadQueue::Cancel() {
  while (!_requestedUrlReferenceDic.empty()) Drop(Entry(_requestedUrlReferenceDic.begin()->second));
  _waiting.clear();
  _downloadErrorInfoList.clear();
  _runningStatus = RunningStatus::FINISH;
  _isNotified = false;
  _progress.Reset();
  VynServiceConnectingDelegate::Invoke(DownloadStatus::DOWNLOAD_CANCEL);
}

void DownloadQueue::OnFrame(FramePhase phase) {
  if (phase != FramePhase::Update || _activeRequests.empty()) return;
  for (const Entry& entry : std::vector(_activeRequests)) {
    SetReceived(entry, entry->request->Progress());
    if (entry->retryToken.IsCancelled()) Drop(entry);
  }
  StartTransfers();
  if (_activeRequests.empty()) CheckFinishDownloadAndNotify();
}

DownloadQueue::Entry DownloadQueue::Request(DownloadInfoData item) {
  const std::string url = item.GetUrl();
  Entry& entry = _requestedUrlReferenceDic[url];
  if (entry) {
    entry->downloadInfoData.isNotifyDownload = item.isNotifyDownload;
  } else {
    entry = std::make_shared<DownloadInfoReference>(std::move(item), url);
    if (entry->downloadInfoData.isNotifyDownload) AddToTotals(entry);
    _waiting.push_back(entry);
  }
  ++entry->referenceCount;
  return entry;
}

// A transfer goes on for as long as anybody still waits for it.
void DownloadQueue::Release(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    if (entry->IsPending() && --entry->referenceCount == 0) Drop(entry);
  }
  StartTransfers();
  CheckFinishDownloadAndNotify();
}

void DownloadQueue::Drop(const Entry& entry) {
  if (entry->request) Abort(entry);
  _progress.Update(entry->downloadInfoData, entry->share, {});
  entry->outcome = DownloadInfoReference::Outcome::kCancelled;
  _requestedUrlReferenceDic.erase(entry->url);
}

void DownloadQueue::StartTransfers() {
  while (_runningStatus == RunningStatus::RUNNING && !_waiting.empty() &&
         std::ssize(_activeRequests) < _slotCount) {
    Entry entry = std::move(_waiting.front());
    _waiting.pop_front();
    if (entry->IsPending()) StartDownload(std::move(entry));
  }
}

Task<> DownloadQueue::StartDownload(Entry entry) {
  const std::shared_ptr<WebRequest> request = WebRequest::Get(entry->url);
  request->SetTimeout(_requestTimeout);
  request->SetDownloadFile(entry->downloadInfoData.GetLocalSavePath());
  request->SetSizeLimit(entry->downloadInfoData.SizeLimit());
  entry->request = request;
  _activeRequests.push_back(entry);
  co_await request->Send();

  const bool wasAborted = entry->request != request;
  if (wasAborted) co_return;
  entry->request = nullptr;
  std::erase(_activeRequests, entry);
  if (request->Result() == WebResult::kSuccess) {
    StartTransfers();
    co_await FileDownloaded(entry);
  } else {
    Fail(entry, request->FileFailure(), IsServerFault(*request), request->IsUnprovenPeer());
  }
}

Task<> DownloadQueue::FileDownloaded(Entry entry) {
  SetReceived(entry, 1, /*isComplete=*/true);
  if (const auto& row = entry->downloadInfoData.versionData) {
    try {
      co_await AssetBundleDownloadCache::UpdateAssetBundleVersionFileAsDownloaded(*row);
    } catch (const FileError& error) {
      if (entry->IsPending()) Fail(entry, std::make_shared<FileError>(error));
      co_return;
    } catch (const std::exception&) {
      if (entry->IsPending()) Fail(entry);
      co_return;
    }
    RunGuarded([&] { VynServiceConnectingDelegate::FileDownloadedInvoke(row->assetBundleName); });
  }
  if (!entry->IsPending()) co_return;
  entry->outcome = DownloadInfoReference::Outcome::kFetched;
  _requestedUrlReferenceDic.erase(entry->url);
  CheckFinishDownloadAndNotify();
}

void DownloadQueue::Fail(const Entry& entry, std::shared_ptr<const FileError> fileError,
                         bool isServerFault, bool isUnprovenServer) {
  Discard(entry);
  _downloadErrorInfoList.push_back(entry);
  if (std::exchange(_runningStatus, RunningStatus::ERROR) == RunningStatus::ERROR) return;
  VynServiceConnectingDelegate::Invoke(DownloadStatus::DOWNLOAD_ERROR);
  VynServiceErrorDelegate::InvokeResourceErrorDelegate(
      {.errorType = VynEnum::ResourceManagerErrorType::DOWNLOAD_ERROR,
       .msg = "download error",
       .fileError = std::move(fileError),
       .isServerFault = isServerFault,
       .isUnprovenServer = isUnprovenServer});
}

void DownloadQueue::Abort(const Entry& entry) {
  std::erase(_activeRequests, entry);
  std::exchange(entry->request, nullptr)->Abort();
  Discard(entry);
}

void DownloadQueue::Discard(const Entry& entry) {
  SetReceived(entry, 0);
  // An earlier transfer may have finished after this one was planned, and its file is whole.
  if (IsMarkedAsDownloaded(entry->downloadInfoData)) return;
  try {
    RemoveFile(entry->downloadInfoData.GetLocalSavePath());
  } catch (const FileError&) {
    // The file is not marked as downloaded, so the next transfer replaces it.
  }
}

void DownloadQueue::AddToTotals(const Entry& entry) {
  _progress.Update(entry->downloadInfoData, entry->share, {.isInTotals = true});
}

void DownloadQueue::SetReceived(const Entry& entry, float fraction, bool isComplete) {
  DownloadProgress::Share next{.isInTotals = entry->share.isInTotals};
  if (entry->downloadInfoData.isNotifyDownload) next = {next.isInTotals, fraction, isComplete};
  _progress.Update(entry->downloadInfoData, entry->share, next);
}

void DownloadQueue::NotifyStart() {
  if (std::exchange(_isNotified, true)) return;
  VynServiceConnectingDelegate::Invoke(DownloadStatus::DOWNLOAD_START);
}

void DownloadQueue::CheckFinishDownloadAndNotify() {
  const auto isNotified = [](const auto& wanted) {
    return wanted.second->downloadInfoData.isNotifyDownload;
  };
  if (_isNotified && std::ranges::none_of(_requestedUrlReferenceDic, isNotified)) {
    _isNotified = false;
    VynServiceConnectingDelegate::Invoke(DownloadStatus::DOWNLOAD_END);
  }
  if (!_requestedUrlReferenceDic.empty()) return;
  _runningStatus = RunningStatus::FINISH;
  _waiting.clear();
  _downloadErrorInfoList.clear();
  _progress.Reset();
}

}  // namespace ostrel
