#include "widgets/base_web_view.h"

#include "engine/scene/register.h"
#include "engine/ui/web_view.h"

namespace ostrel {

OSTREL_REGISTER(BaseWebView);

void BaseWebView::Initialize() {
  if (!_webView) _webView = GetNode().AddComponent<WebView>();
}

void BaseWebView::Load(std::string url) {
  Initialize();
  _webView->Load(std::move(url));
  _webView->Show();
}

void BaseWebView::Close() {
  if (_webView) _webView->Remove();
  _webView = nullptr;
}

}  // namespace ostrel
