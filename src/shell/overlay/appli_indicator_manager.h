// The loading indicator. It follows requests and downloads by itself, and keeps taps from the game.
#pragma once

#include <cstdint>

#include "engine/scene/singleton_component.h"
#include "service/core/vyn_service_connecting_delegate.h"

namespace ostrel {

class BaseRichText;
class CommonGauge;

// It counts its holders, and lingers after the last so that one load after another never flickers.
class AppliIndicatorManager : public SingletonComponent<AppliIndicatorManager> {
  OSTREL_COMPONENT(AppliIndicatorManager, Component)

 public:
  // The latest caller decides whether a large download shows its progress.
  static void Show(bool isShowDownloadProgress);
  // With `force`, every holder lets go.
  static void Hide(bool force);
  static bool IsShow() { return instance && instance->_isShow; }

 private:
  void OnAwake() override;
  void Update() override;
  void CallBackDownload(VynServiceConnectingDelegate::DownloadStatus status);
  void SetShown(bool isShow);
  void UpdateDownloadProgress();

  Ref<Node> _loadingAnimObj;
  Ref<Node> _root;
  Ref<Node> _downloadProgressObj;
  Ref<CommonGauge> _downloadProgressGauge;
  Ref<BaseRichText> _downloadProgressText;
  std::int64_t _showByteCount = 512 * 1024;

  int _referenceCount = 0;
  double _hideTime = 0;
  bool _isShow = false;
  bool _showDownloadProgress = false;
};

}  // namespace ostrel
