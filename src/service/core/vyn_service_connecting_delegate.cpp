#include "service/core/vyn_service_connecting_delegate.h"

#include <utility>

#include "engine/core/process_state.h"

namespace ostrel {

VynServiceConnectingDelegate::DownloadCallBack VynServiceConnectingDelegate::_downloadCallBack;
VynServiceConnectingDelegate::FileDownloadedCallBack
    VynServiceConnectingDelegate::_fileDownloadedCallback;

namespace {
// A handler of the last run may point at what has died with it.
[[maybe_unused]] const bool kForgets = ForgetsBetweenRuns([] {
  VynServiceConnectingDelegate::SetDownloadDelegate({});
  VynServiceConnectingDelegate::SetFileDownloadDelegate({});
});
}  // namespace

// Each invoker calls a copy, because a handler may replace itself.

void VynServiceConnectingDelegate::SetDownloadDelegate(DownloadCallBack handler) {
  _downloadCallBack = std::move(handler);
}

void VynServiceConnectingDelegate::Invoke(DownloadStatus status) {
  if (const auto handler = _downloadCallBack) handler(status);
}

void VynServiceConnectingDelegate::SetFileDownloadDelegate(FileDownloadedCallBack handler) {
  _fileDownloadedCallback = std::move(handler);
}

void VynServiceConnectingDelegate::FileDownloadedInvoke(const std::string& assetBudleHash) {
  if (const auto handler = _fileDownloadedCallback) handler(assetBudleHash);
}

}  // namespace ostrel
