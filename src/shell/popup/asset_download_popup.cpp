/*
 * Shows a download's size and passes the player's answer to callbacks of its own, in place of
 * those set through BasePopup.
 */
#include "shell/popup/asset_download_popup.h"

#include "engine/scene/register.h"
#include "service/core/string_util.h"
#include "shell/popup/root_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(AssetDownloadPopup, _downloadSize);

void AssetDownloadPopup::SetData(std::int64_t downloadSize) {
  _downloadSize->SetText("ダウンロードサイズ : およそ" +
                         Vyn::StringUtil::GetBytesReadable(downloadSize, "F2"));
}

void AssetDownloadPopup::SetCloseLimit() {
  // Goes straight to the window, so unlike the base's setters it can't be called before Open has
  // made one.
  rootPopup->isSpaceClickClose = false;
}

Task<> AssetDownloadPopup::OnClickPositive() {
  // The callback runs before closing starts, so ahead of callBackClose.
  CallIfSet(callBack);
  Close(true);
  return {};
}

Task<> AssetDownloadPopup::OnClickNegative() {
  CallIfSet(callBackCancel);
  return {};
}

Task<> AssetDownloadPopup::OnClose(CloseType closeType) {
  if (callBackClose) callBackClose(closeType);
  return {};
}

}  // namespace ostrel
