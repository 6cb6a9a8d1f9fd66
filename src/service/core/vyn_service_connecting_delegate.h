// The slots through which the service layer reports the progress of downloads and requests. A
// report into an empty slot is dropped.
#pragma once

#include <functional>
#include <string>

namespace ostrel {

class VynServiceConnectingDelegate {
 public:
  enum class DownloadStatus {
    DOWNLOAD_START,
    DOWNLOAD_END,
    DOWNLOAD_ERROR,
    DOWNLOAD_CANCEL,
    DOWNLOAD_RETRY,
    API_REQUEST_SEND,
    API_REQUEST_END,
    API_REQUEST_ERROR,
    API_REQUEST_CANCEL,
  };

  using DownloadCallBack = std::function<void(DownloadStatus)>;
  using FileDownloadedCallBack = std::function<void(const std::string& assetBundleHash)>;

  static void SetDownloadDelegate(DownloadCallBack handler);
  static void Invoke(DownloadStatus status);

  static void SetFileDownloadDelegate(FileDownloadedCallBack handler);
  static void FileDownloadedInvoke(const std::string& assetBudleHash);

 private:
  static DownloadCallBack _downloadCallBack;
  static FileDownloadedCallBack _fileDownloadedCallback;
};

}  // namespace ostrel
