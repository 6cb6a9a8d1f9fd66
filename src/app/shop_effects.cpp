// What the paid shop's answers hand to the purchase manager.
#include "data/api/answer_effects.h"
#include "shop/purchase/appli_iap_manager.h"

namespace ostrel {

void AnswerEffects::SetServerProduct(const DtoVector<DTOShopProduct>& products) {
  AppliIAPManager::instance().SetServerProduct(products);
}

}  // namespace ostrel
