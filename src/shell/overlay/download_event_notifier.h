// The progress events of downloads and requests, as one stream for the whole application.
#pragma once

#include "engine/core/signal.h"
#include "engine/core/singleton.h"
#include "service/core/vyn_service_connecting_delegate.h"

namespace ostrel {

// Its first use takes over the service layer's slot.
class DownloadEventNotifier : public Singleton<DownloadEventNotifier> {
 public:
  using DownloadStatus = VynServiceConnectingDelegate::DownloadStatus;

  DownloadEventNotifier() {
    VynServiceConnectingDelegate::SetDownloadDelegate(
        [this](DownloadStatus status) { downloadObservable.Emit(status); });
  }

  Signal<DownloadStatus> downloadObservable;
};

}  // namespace ostrel
