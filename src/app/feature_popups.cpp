// The popups of features that the shell opens.
#include "card/item_detail/item_detail_popups.h"
#include "card/item_detail/item_detail_type2_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/stamina/stamina_recovery_popup.h"

namespace ostrel {
namespace {

// Null for a type without a popup.
const char* DetailTemplate(int detailType) {
  switch (detailType) {
    case 1:
      return ItemDetailType1Popup::kPrefab;
    case 2:
      return ItemDetailType2Popup::kPrefab;
    // Types 3 and 4 share one template; the popup can still tell them apart by the data it is
    // given.
    case 3:
    case 4:
      return ItemDetailType3Popup::kPrefab;
    case 5:
      return ItemDetailType5Popup::kPrefab;
    case 6:
      return ItemDetailType6Popup::kPrefab;
    default:
      return nullptr;
  }
}

}  // namespace

Task<Ref<BasePopup>> OpenItemDetailPopup(ItemDetailData data) {
  const char* path = DetailTemplate(data.detailType);
  // An unknown type opens nothing and yields null, so callers must test the result before using
  // it.
  if (!path) co_return nullptr;
  // The callback keeps its own copy of the data, and fills the popup through the base class
  // because the template is known only at run time.
  co_return co_await AppliUiPopupManager::Show<ItemDetailBasePopup>(
      path, [data](ItemDetailBasePopup& popup) { popup.SetData(data); });
}

Task<Ref<StaminaRecoveryPopup>> AppliUiPopupManager::ShowStaminaRecoveryPopup(int initTabIndex) {
  const auto popup = co_await ShowPopup<StaminaRecoveryPopup>();
  popup->Initialize(initTabIndex);
  co_return popup;
}

}  // namespace ostrel
