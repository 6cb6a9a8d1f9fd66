// Deletes everything that has been downloaded, and prepares the environment anew.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class CacheClearPopup : public BasePopup {
  OSTREL_COMPONENT(CacheClearPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/top/popup/cacheclearpopup_prefab";

  void OnClickPurchaseCompleteForce();

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;
};

}  // namespace ostrel
