/*
 * Creates the web view on first use and drops it on Close, so Load works both before Initialize
 * and after Close.
 */
#include "widgets/base_web_view.h"

#include "engine/scene/register.h"
#include "engine/ui/web_view.h"
#include "shell/device/browser.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {

OSTREL_REGISTER(BaseWebView);

void BaseWebView::Initialize() {
  // A second call must not add another web view or subscribe the toast twice.
  if (_webView) return;
  _webView = GetNode().AddComponent<WebView>();
  _webView->onNoBrowser.Subscribe(this, [] { ShowToast(kNoBrowserToast); });
}

void BaseWebView::Load(std::string url) {
  Initialize();
  _webView->Load(std::move(url));
  _webView->Show();
}

void BaseWebView::Close() {
  if (_webView) _webView->Remove();
  // Cleared so that Initialize builds a new one.
  _webView = nullptr;
}

}  // namespace ostrel
