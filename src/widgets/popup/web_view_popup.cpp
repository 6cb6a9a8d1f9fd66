/*
 * Hands the stored address to the web view as the popup opens, so SetUrl has to come before that.
 */
#include "widgets/popup/web_view_popup.h"

#include "engine/scene/register.h"
#include "widgets/base_web_view.h"

namespace ostrel {

OSTREL_REGISTER(WebViewPopup, _webView);

Task<> WebViewPopup::OnOpen() {
  _webView->Load(_url);
  return BasePopup::OnOpen();
}

Task<> WebViewPopup::OnClickClose() {
  _webView->Close();
  return {};
}

}  // namespace ostrel
