// The state behind AssetBundleDownloader. A frame costs it as much as the transfers that run, not
// the files that wait.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "service/resources/asset_bundle_downloader.h"
#include "service/resources/download_progress.h"

namespace ostrel {

class FileError;
class WebRequest;

class DownloadQueue : public System {
 public:
  using RunningStatus = AssetBundleDownloader::RunningStatus;

  void SetSlotCount(int count);
  // 0 or less is the default.
  void SetRequestTimeout(int seconds) {
    _requestTimeout = seconds > 0 ? seconds : kDefaultRequestTimeout;
  }

  Task<> Download(std::vector<DownloadInfoData> items, bool isNotifyDownload, CancellationToken ct);
  void Retry(const CancellationToken& ct);
  void Cancel();

  RunningStatus Status() const { return _runningStatus; }
  const DownloadProgress& Progress() const { return _progress; }

  void OnFrame(FramePhase phase) override;

 private:
  static constexpr int kDefaultRequestTimeout = 120;

  // One address that is wanted, and how many want it.
  struct DownloadInfoReference {
    enum class Outcome { kPending, kFetched, kCancelled };

    DownloadInfoData downloadInfoData;
    std::string url;
    int referenceCount = 0;
    Outcome outcome = Outcome::kPending;
    DownloadProgress::Share share;
    // Set while its transfer runs.
    std::shared_ptr<WebRequest> request;
    CancellationToken retryToken;

    bool IsPending() const { return outcome == Outcome::kPending; }
  };
  using Entry = std::shared_ptr<DownloadInfoReference>;

  Entry Request(DownloadInfoData item);
  void Release(const std::vector<Entry>& entries);
  void Drop(const Entry& entry);

  void StartTransfers();
  Task<> StartDownload(Entry entry);
  Task<> FileDownloaded(Entry entry);
  // `fileError` says why the file could not be written, when that was the failure.
  void Fail(const Entry& entry, std::shared_ptr<const FileError> fileError = nullptr,
            bool isServerFault = false);
  void Abort(const Entry& entry);
  void Discard(const Entry& entry);

  void AddToTotals(const Entry& entry);
  void SetReceived(const Entry& entry, float fraction, bool isComplete = false);
  void NotifyStart();
  void CheckFinishDownloadAndNotify();

  int _slotCount = 1;
  int _requestTimeout = kDefaultRequestTimeout;
  RunningStatus _runningStatus = RunningStatus::FINISH;
  // A DOWNLOAD_START was sent, and its DOWNLOAD_END not yet.
  bool _isNotified = false;
  DownloadProgress _progress;

  // Every pending entry. Unless it is being marked in the cache, it is also in one of the three
  // lists; entries that were given up stay in the first and the last until their turn comes.
  std::unordered_map<std::string, Entry> _requestedUrlReferenceDic;
  std::deque<Entry> _waiting;
  std::vector<Entry> _activeRequests;
  std::vector<Entry> _downloadErrorInfoList;
};

}  // namespace ostrel
