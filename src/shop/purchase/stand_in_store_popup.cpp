/*
 * Fills the popup with the product's localized title and already formatted price, and runs it as a
 * task whose result is the player's yes or no.
 */
#include "shop/purchase/stand_in_store_popup.h"

#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(StandInStorePopup, _textTitle, _textPrice);

void StandInStorePopup::Initialize(Billing::ProductPtr product) {
  _textTitle->SetText(product->metadata.localizedTitle);
  _textPrice->SetText(product->metadata.localizedPriceString);
}

Task<bool> AskStandInStore(Billing::ProductPtr product) {
  co_return co_await RunPopup<StandInStorePopup>(std::move(product));
}

}  // namespace ostrel
