// The stand-in store's own question before a purchase. It says plainly that no money is spent.
#pragma once

#include "service/billing/billing.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class StandInStorePopup : public BasePopup {
  OSTREL_COMPONENT(StandInStorePopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/pay/popup/standinstorepopup_prefab";

  void Initialize(Billing::ProductPtr product);

 private:
  Ref<BaseRichText> _textTitle;
  Ref<BaseRichText> _textPrice;
};

// Asks through the popup; true when the player pays.
Task<bool> AskStandInStore(Billing::ProductPtr product);

}  // namespace ostrel
