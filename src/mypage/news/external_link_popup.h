// Asks before an address from the news is opened in the browser.
#pragma once

#include <string>

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class ExternalLinkPopup : public BasePopup {
  OSTREL_COMPONENT(ExternalLinkPopup, BasePopup)

 public:
  static constexpr const char* kPrefab = "common/prefabs/popup/externallinkpopup_prefab";

  // Puts the player's id in the place of each "[:playerId]".
  void SetData(const std::string& url);
  void Initialize(const std::string& url) { SetData(url); }

 private:
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _address;
  std::string _url;
};

}  // namespace ostrel
