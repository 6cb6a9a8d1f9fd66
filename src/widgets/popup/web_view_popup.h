// A web page in a popup: the help, the inquiry form and the like.
#pragma once

#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseWebView;

class WebViewPopup : public BasePopup {
  OSTREL_COMPONENT(WebViewPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/webviewpopup_prefab";

  const std::string& Url() const { return _url; }
  void SetUrl(std::string url) { _url = std::move(url); }

 private:
  Task<> OnOpen() override;
  Task<> OnClickClose() override;

  Ref<BaseWebView> _webView;
  std::string _url;
};

}  // namespace ostrel
