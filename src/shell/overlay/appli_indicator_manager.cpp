/*
 * Turns download and request events into a loading indicator. Show and Hide keep a count of
 * holders and a hide time; Update takes the indicator down once that time has passed and refreshes
 * the progress until then. A Show during the linger moves the time to infinity, so the indicator
 * stays up without a gap.
 */
#include "shell/overlay/appli_indicator_manager.h"

#include "engine/core/time.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/appli_initial_status_manager.h"
#include "shell/overlay/download_event_notifier.h"
#include "shell/page/shell_destinations.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(AppliIndicatorManager, _loadingAnimObj, _root, _downloadProgressObj,
                _downloadProgressGauge, _downloadProgressText);

void AppliIndicatorManager::OnAwake() {
  DownloadEventNotifier::instance().downloadObservable.Subscribe(
      this, &AppliIndicatorManager::CallBackDownload);
  SetShown(false);
  _downloadProgressObj->SetActive(false);
}

void AppliIndicatorManager::Show(bool isShowDownloadProgress) {
  // The download page has a gauge of its own.
  if (!instance || AppliInitialStatusManager::instance().isDownloadingView) return;
  instance->_showDownloadProgress = isShowDownloadProgress;
  ++instance->_referenceCount;
  instance->_hideTime = std::numeric_limits<double>::infinity();
  // While the start-up scene is loaded the holder is counted but nothing appears, and it takes
  // another Show after that scene to bring the indicator up.
  if (!instance->_isShow && !Scene::IsLoaded(kStartUpScene)) instance->SetShown(true);
}

void AppliIndicatorManager::Hide(bool force) {
  constexpr double kLingerSeconds = 0.2;
  // After two calls of Show, the first Hide lowers the count to 1 and returns, and the second
  // reaches 0 and starts the linger.
  if (!instance || (!force && --instance->_referenceCount > 0)) return;
  // Also undoes the -1 left by a Hide without a holder, so that the next Show counts from 1 again.
  instance->_referenceCount = 0;
  instance->_hideTime = Time::Now(Clock::Real) + kLingerSeconds;
}

void AppliIndicatorManager::SetShown(bool isShow) {
  _isShow = isShow;
  _root->SetActive(isShow);
  _loadingAnimObj->SetActive(isShow);
}

void AppliIndicatorManager::Update() {
  if (!_isShow) return;
  // Shown before the download page came, it would lie over that page's own gauge.
  _root->SetActive(!AppliInitialStatusManager::instance().isDownloadingView);
  UpdateDownloadProgress();
  if (_hideTime <= Time::Now(Clock::Real)) SetShown(false);
}

void AppliIndicatorManager::UpdateDownloadProgress() {
  const auto& info = AppliResourceManager::GetAssetBundleDownloadProcessInfo();
  // The total must exceed the threshold: 524288 bytes show no gauge, one byte more does. This also
  // keeps a total of zero out of the division below.
  const bool isLarge = _showDownloadProgress && info.totalSize > _showByteCount;
  _downloadProgressObj->SetActive(isLarge);
  if (!isLarge) return;
  const float ratio = static_cast<float>(info.downloadedSize) / static_cast<float>(info.totalSize);
  _downloadProgressGauge->SetValue(ratio);
  _downloadProgressText->SetFormatText("{0:F2}%", ratio * 100);
}

void AppliIndicatorManager::CallBackDownload(VynServiceConnectingDelegate::DownloadStatus status) {
  using enum VynServiceConnectingDelegate::DownloadStatus;
  switch (status) {
    case DOWNLOAD_START:
    case DOWNLOAD_RETRY:
      return Show(true);
    case API_REQUEST_SEND:
      return Show(false);
    case DOWNLOAD_END:
    case API_REQUEST_END:
      return Hide(false);
    // A failure or cancellation releases the holders of other running requests as well, not just
    // its own.
    case DOWNLOAD_ERROR:
    case DOWNLOAD_CANCEL:
    case API_REQUEST_ERROR:
    case API_REQUEST_CANCEL:
      return Hide(true);
  }
}

}  // namespace ostrel
