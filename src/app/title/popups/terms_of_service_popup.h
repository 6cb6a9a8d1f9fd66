// Asks the player to agree to the terms and the privacy policy. Agreeing closes it as positive.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class TermsOfServicePopup : public BasePopup {
  OSTREL_COMPONENT(TermsOfServicePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/termsofservicepopup_prefab";
  static constexpr char kUpdatePrefab[] =
      "misc/prefabs/page/top/popup/termsofserviceupdatepopup_prefab";
  static constexpr int kTermsNotationId = 2;
  static constexpr int kPolicyNotationId = 4;

  void SetButtonDisplay(bool showTermOfService, bool showPolicy);
  static void SaveVersion();
  Task<> OnClickTerms();
  Task<> OnClickPolicy();

 private:
  Task<> OnClose(CloseType closeType) override;

  Ref<Node> _termOfService;
  Ref<Node> _policy;
};

}  // namespace ostrel
