#include "mypage/news/external_link_popup.h"

#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "service/user/local_save_error.h"
#include "service/user/local_save_player_info.h"
#include "shell/device/browser.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ExternalLinkPopup, _address);

namespace {

// The player of the stored user, or, at the title before the login has brought the user, the player
// of the device: the news opens there too. Empty for a device with no player yet.
std::string PlayerId() {
  const auto user = ServerData::userInfo->user;
  if (user && !IsBlank(user->playerId)) return user->playerId;
  try {
    const std::string& player = LocalSavePlayerInfo::Instance().playerId;
    return IsBlank(player) ? std::string() : player;
  } catch (const LocalSaveError&) {
    // A damaged record names nobody; the title says so at its next tap.
    return {};
  }
}

}  // namespace

void ExternalLinkPopup::SetData(const std::string& url) {
  _url = Replace(url, "[:playerId]", PlayerId());
  _address->SetText(_url);
}

// Only http and https addresses open.
Task<> ExternalLinkPopup::OnClickPositive() {
  return OpenInBrowser(_url);
}

}  // namespace ostrel
