#include "mypage/news/external_link_popup.h"

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "shell/device/browser.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ExternalLinkPopup, _address);

void ExternalLinkPopup::SetData(const std::string& url) {
  const auto user = ServerData::userInfo->user;
  _url = Replace(url, "[:playerId]", user && !IsBlank(user->playerId) ? user->playerId : "");
  _address->SetText(_url);
}

// Only http and https addresses open.
Task<> ExternalLinkPopup::OnClickPositive() {
  return OpenInBrowser(_url);
}

}  // namespace ostrel
