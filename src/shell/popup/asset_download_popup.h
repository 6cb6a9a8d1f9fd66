// Tells the size of a download, and asks whether to start it.
#pragma once

#include <cstdint>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class AssetDownloadPopup : public BasePopup {
  OSTREL_COMPONENT(AssetDownloadPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/assetdownloadpopup_prefab";

  // In bytes.
  void SetData(std::int64_t downloadSize);
  // A tap outside no longer closes it.
  void SetCloseLimit();

  Callback callBack;
  Callback callBackCancel;
  CloseCallback callBackClose;

 private:
  Task<> OnClickPositive() override;
  Task<> OnClickNegative() override;
  Task<> OnClose(CloseType closeType) override;

  Ref<BaseRichText> _downloadSize;
};

}  // namespace ostrel
