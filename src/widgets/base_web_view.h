// A web page laid over its node's rectangle.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ostrel {

class WebView;

// The page itself opens in the desktop's browser, so it never sends the game a message.
class BaseWebView : public Component {
  OSTREL_COMPONENT(BaseWebView, Component)

 public:
  void Initialize();
  void Load(std::string url);
  // The next Load makes a new web view.
  void Close();
  // Empty until the first load.
  Ref<WebView> GetWebView() const { return _webView; }

 private:
  Ref<WebView> _webView;
};

}  // namespace ostrel
